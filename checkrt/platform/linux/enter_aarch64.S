// checkrtEnterWithEmptyFrameLink(routine): calls routine with a zero frame
// pointer, so that the routine's saved frame link is zero and a frame walk
// ends with it; its return address points here, into the start-up.
        .text
        .globl  checkrtEnterWithEmptyFrameLink
        .type   checkrtEnterWithEmptyFrameLink, %function
        .p2align 2
checkrtEnterWithEmptyFrameLink:
        stp     x29, x30, [sp, #-16]!
        mov     x29, #0
        blr     x0
        ldp     x29, x30, [sp], #16
        ret
        .size   checkrtEnterWithEmptyFrameLink, .-checkrtEnterWithEmptyFrameLink
        .section .note.GNU-stack,"",%progbits
