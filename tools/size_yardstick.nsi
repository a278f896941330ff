; The NSIS yardstick of the exe's size report (tools/size-report.sh): an
; installer that does what insVELDRIX's install road does, the program file
; into "VELDRIX-103" under the Program Files folder (chosen on a folder page)
; and a shortcut to it on the Desktop and in the Start Menu. Uncompressed,
; like insVELDRIX.exe's payload. It is built to be measured, never run.
;
;   makensis -DPAYLOAD=path/to/VELDRIX-103.exe -DOUTFILE=out.exe size_yardstick.nsi

!ifndef PAYLOAD
  !error "define PAYLOAD: the program file to install, by its full path"
!endif
!ifndef OUTFILE
  !error "define OUTFILE: the installer to write"
!endif

Unicode true
SetCompress off
Name "VELDRIX 1.0.3"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\VELDRIX-103"
RequestExecutionLevel admin

Page directory
Page instfiles

Section
  SetOutPath "$INSTDIR"
  File "/oname=VELDRIX-103.exe" "${PAYLOAD}"
  CreateShortcut "$DESKTOP\VELDRIX(103).lnk" "$INSTDIR\VELDRIX-103.exe"
  CreateShortcut "$SMPROGRAMS\VELDRIX(103).lnk" "$INSTDIR\VELDRIX-103.exe"
SectionEnd
