// Running GoogleTest cases inside a live wxWidgets session: the real
// toolkit, real windows, no main loop of its own.
#ifndef INSVELDRIX_TESTS_WXTEST_H
#define INSVELDRIX_TESTS_WXTEST_H

#include <wx/string.h>

#include <functional>
#include <vector>

namespace wxtest
{

// Handles pending toolkit events once, without blocking.
void Pump();

// Handles events until cond() holds or timeoutMs has passed.
bool WaitFor(const std::function<bool()>& cond, int timeoutMs = 5000);

// Handles events for about ms milliseconds.
void Settle(int ms);

// While one of these lives, errors sent to the toolkit's log are collected
// here instead of failing the running test.
class ExpectLogErrors
{
public:
    ExpectLogErrors();
    ~ExpectLogErrors();

    const std::vector<wxString>& Messages() const { return m_messages; }

private:
    std::vector<wxString> m_messages;
    ExpectLogErrors* m_outer;

    friend class FailingLog;
};

} // namespace wxtest

#endif // INSVELDRIX_TESTS_WXTEST_H
