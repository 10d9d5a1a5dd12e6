// checkrtEnterWithEmptyFrameLink(routine): calls routine with a zero frame
// pointer, so that the routine's saved frame link is zero and a frame walk
// ends with it; its return address points here, into the start-up.
        .text
        .globl  checkrtEnterWithEmptyFrameLink
        .type   checkrtEnterWithEmptyFrameLink, @function
checkrtEnterWithEmptyFrameLink:
        pushq   %rbp
        xorl    %ebp, %ebp
        call    *%rdi
        popq    %rbp
        ret
        .size   checkrtEnterWithEmptyFrameLink, .-checkrtEnterWithEmptyFrameLink
        .section .note.GNU-stack,"",@progbits
