# Sourced by the scripts: runs_32bit_code succeeds when this machine can run
# 32-bit x86 code, found out by trying: a tiny static 32-bit Linux program is
# assembled, linked and run, and must end with its own exit code. Where the
# kernel cannot run such programs, neither can Wine's 32-bit part.
runs_32bit_code() {
    probe_dir=$(mktemp -d) || return 1
    printf '.globl _start\n_start:\n\tmovl $1, %%eax\n\tmovl $32, %%ebx\n\tint $0x80\n' >"$probe_dir/probe.s"
    as --32 -o "$probe_dir/probe.o" "$probe_dir/probe.s" 2>/dev/null &&
        ld -m elf_i386 -o "$probe_dir/probe" "$probe_dir/probe.o" 2>/dev/null &&
        "$probe_dir/probe" 2>/dev/null
    probe_status=$?
    rm -rf "$probe_dir"
    [ "$probe_status" -eq 32 ]
}
