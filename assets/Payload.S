/*
 * The product's program file, taken into the installer as read-only data.
 * The assembler copies the file in whole (.incbin), which keeps this object
 * quick to build where a generated array of millions of bytes would not be.
 * INSVELDRIX_PAYLOAD_PATH is the quoted path of the file, set by the build.
 */

/*
 * C names carry the target's prefix, __USER_LABEL_PREFIX__: none on ELF,
 * "_" on 32-bit Windows. The prefix goes in as the assembler macro's
 * argument and \() joins it to each name. Pasting it with the preprocessor
 * instead would hand an empty macro argument to cpp on ELF, which the
 * pedantic warnings of our build reject in assembler sources.
 */
    .macro insveldrix_payload_data prefix
#if defined(__ELF__)
    .section .rodata
#else
    .section .rdata, "dr"
#endif
    .globl \prefix\()insveldrix_payload
    .globl \prefix\()insveldrix_payload_end
    .balign 16
\prefix\()insveldrix_payload:
    .incbin INSVELDRIX_PAYLOAD_PATH
\prefix\()insveldrix_payload_end:
#if defined(__ELF__)
    .type \prefix\()insveldrix_payload, @object
    .size \prefix\()insveldrix_payload, \prefix\()insveldrix_payload_end - \prefix\()insveldrix_payload
#endif
    .endm

    insveldrix_payload_data __USER_LABEL_PREFIX__

#if defined(__ELF__)
    /* Data only: nothing here needs an executable stack. */
    .section .note.GNU-stack, "", @progbits
#endif
