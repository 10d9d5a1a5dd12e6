// checkrtEnterWithEmptyFrameLink(routine): calls routine with a zero frame
// pointer, so that the routine's saved frame link is zero and a frame walk
// ends with it; its return address points here, into the start-up. The call
// keeps the stack 16-byte aligned, as the compiler's code expects.
        .text
        .globl  checkrtEnterWithEmptyFrameLink
        .type   checkrtEnterWithEmptyFrameLink, @function
checkrtEnterWithEmptyFrameLink:
        pushl   %ebp
        movl    8(%esp), %eax
        xorl    %ebp, %ebp
        subl    $8, %esp
        call    *%eax
        addl    $8, %esp
        popl    %ebp
        ret
        .size   checkrtEnterWithEmptyFrameLink, .-checkrtEnterWithEmptyFrameLink
        .section .note.GNU-stack,"",@progbits
