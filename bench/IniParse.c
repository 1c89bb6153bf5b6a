/* A plain C INI parser (inih) reading files, the yardstick for the disc description's reader:
 * every entry is counted, nothing is kept. Given the description and the subtitle files it
 * names, it reads the same bytes as lumo-check does (a subtitle line is no INI entry; inih
 * still reads and judges it).
 *
 *   bench_inih FILE...   prints the number of sections and entries; exit status 1 when a file
 *                        cannot be read
 */
#include <ini.h>
#include <stdio.h>
#include <string.h>

struct Counts {
    long sections;
    long entries;
    char section[64];
};

static int Entry(void* user, const char* section, const char* name, const char* value) {
    struct Counts* counts = user;
    (void)name;
    (void)value;
    if (strcmp(section, counts->section) != 0) {
        ++counts->sections;
        snprintf(counts->section, sizeof counts->section, "%s", section);
    }
    ++counts->entries;
    return 1;
}

int main(int argc, char** argv) {
    struct Counts counts = {0, 0, ""};
    if (argc < 2) {
        fprintf(stderr, "usage: bench_inih FILE...\n");
        return 64;
    }
    for (int i = 1; i < argc; ++i)
        if (ini_parse(argv[i], Entry, &counts) < 0) return 1;
    printf("%ld sections, %ld entries\n", counts.sections, counts.entries);
    return 0;
}
