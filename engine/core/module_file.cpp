#include "engine/core/module_file.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/hash64.h"

namespace engine {

namespace {

bool ReadAt(int fd, void* data, size_t size, uint64_t offset) {
    size_t done = 0;
    while (done < size) {
        ssize_t n =
            ::pread(fd, static_cast<char*>(data) + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Whether [offset, offset + size) lies inside a file of `fileSize` bytes.
bool Inside(uint64_t offset, uint64_t size, uint64_t fileSize) {
    return offset <= fileSize && size <= fileSize - offset;
}

size_t Align4(size_t n) {
    return (n + 3) & ~size_t(3);
}

}  // namespace

std::string ModuleFile::Identity() const {
    if (!Problem.empty() || BuildId.empty()) return {};
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(SegmentsHash));
    return BuildId + "-" + hash;
}

ModuleFile ModuleFile::Inspect(const std::filesystem::path& file) {
    ModuleFile m;
    // The program's own folders hold the modules (a build tree links them
    // beside its test programs), so a link is followed; a named pipe is no
    // module and must not hold the start.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m.Problem = std::string("cannot be read (") + std::strerror(errno) + ")";
        return m;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        m.Problem = "is not a plain file";
        return m;
    }
    const uint64_t size = static_cast<uint64_t>(st.st_size);
    auto fail = [&](const char* problem) {
        ::close(fd);
        m.Problem = problem;
        m.BuildId.clear();
        return m;
    };
    Elf64_Ehdr eh{};
    if (size < sizeof eh || !ReadAt(fd, &eh, sizeof eh, 0) || std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0)
        return fail(size == 0 ? "is empty" : "is not a shared object");
    const unsigned char ownOrder =
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        ELFDATA2LSB;
#else
        ELFDATA2MSB;
#endif
    if (eh.e_ident[EI_CLASS] != ELFCLASS64 || eh.e_ident[EI_DATA] != ownOrder || eh.e_type != ET_DYN)
        return fail("is not a shared object for this machine");
    if (eh.e_phentsize != sizeof(Elf64_Phdr) ||
        !Inside(eh.e_phoff, uint64_t(eh.e_phnum) * sizeof(Elf64_Phdr), size))
        return fail("is cut short (its program headers are missing)");
    // The section headers sit at the end of the file: a cut anywhere shows
    // here first. (A file stripped of them has none to check.)
    if (eh.e_shoff != 0 && !Inside(eh.e_shoff, uint64_t(eh.e_shnum) * eh.e_shentsize, size))
        return fail("is cut short");
    std::vector<Elf64_Phdr> ph(eh.e_phnum);
    if (!ph.empty() && !ReadAt(fd, ph.data(), ph.size() * sizeof(Elf64_Phdr), eh.e_phoff))
        return fail("cannot be read");
    uint64_t hash = 0;
    bool loads = false;
    std::vector<unsigned char> bytes;
    for (const Elf64_Phdr& p : ph) {
        if (p.p_type == PT_LOAD) {
            if (!Inside(p.p_offset, p.p_filesz, size)) return fail("is cut short");
            bytes.resize(static_cast<size_t>(p.p_filesz));
            if (!bytes.empty() && !ReadAt(fd, bytes.data(), bytes.size(), p.p_offset))
                return fail("cannot be read");
            // Stripping moves and counts the section headers anew; where they
            // are is written in the ELF header, which is mapped too. It says
            // nothing of the code, so it is left out.
            if (p.p_offset == 0 && bytes.size() >= sizeof(Elf64_Ehdr)) {
                auto blank = [&](size_t at, size_t n) { std::memset(bytes.data() + at, 0, n); };
                blank(offsetof(Elf64_Ehdr, e_shoff), sizeof eh.e_shoff);
                blank(offsetof(Elf64_Ehdr, e_shentsize), sizeof eh.e_shentsize);
                blank(offsetof(Elf64_Ehdr, e_shnum), sizeof eh.e_shnum);
                blank(offsetof(Elf64_Ehdr, e_shstrndx), sizeof eh.e_shstrndx);
            }
            hash = Hash64(bytes.data(), bytes.size(), hash);
            loads = true;
        } else if (p.p_type == PT_NOTE && m.BuildId.empty()) {
            if (!Inside(p.p_offset, p.p_filesz, size) || p.p_filesz > (1u << 20)) return fail("is cut short");
            std::vector<unsigned char> notes(static_cast<size_t>(p.p_filesz));
            if (!notes.empty() && !ReadAt(fd, notes.data(), notes.size(), p.p_offset))
                return fail("cannot be read");
            for (size_t at = 0; at + sizeof(Elf64_Nhdr) <= notes.size();) {
                Elf64_Nhdr n{};
                std::memcpy(&n, notes.data() + at, sizeof n);
                const size_t name = at + sizeof n, desc = name + Align4(n.n_namesz);
                if (desc > notes.size() || Align4(n.n_descsz) > notes.size() - desc) break;
                if (n.n_type == NT_GNU_BUILD_ID && n.n_namesz == 4 &&
                    std::memcmp(notes.data() + name, "GNU", 4) == 0) {
                    static const char* digits = "0123456789abcdef";
                    for (size_t i = 0; i < n.n_descsz; ++i) {
                        m.BuildId += digits[notes[desc + i] >> 4];
                        m.BuildId += digits[notes[desc + i] & 15];
                    }
                    break;
                }
                at = desc + Align4(n.n_descsz);
            }
        }
    }
    ::close(fd);
    if (!loads) {
        m.Problem = "has nothing to load";
        m.BuildId.clear();
        return m;
    }
    m.SegmentsHash = hash;
    return m;
}

}  // namespace engine
