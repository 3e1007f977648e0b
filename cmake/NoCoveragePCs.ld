/* Leaves out the coverage table of code addresses (__sancov_pcs): only libFuzzer reads it, and only the fuzz
   targets link libFuzzer. The counters stay. Given to the linker beside its own layout (INSERT). */
SECTIONS {
    /DISCARD/ : { *(__sancov_pcs) }
}
INSERT AFTER .bss;
