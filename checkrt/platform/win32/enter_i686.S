// checkrtEnterWithEmptyFrameLink(routine): calls routine with a zero frame
// pointer, so that the routine's saved frame link is zero and a frame walk
// ends with it; its return address points here, into the start-up.
        .text
        .globl  _checkrtEnterWithEmptyFrameLink
        .def    _checkrtEnterWithEmptyFrameLink; .scl 2; .type 32; .endef
_checkrtEnterWithEmptyFrameLink:
        pushl   %ebp
        movl    8(%esp), %eax
        xorl    %ebp, %ebp
        call    *%eax
        popl    %ebp
        ret
