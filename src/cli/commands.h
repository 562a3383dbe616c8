#pragma once
// The commands of vyr-set. Each returns its exit status (0 done, 1 a check or
// diff that failed) or throws Failure (status 2) with the text for stderr.

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vyr::cli {

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailedCheck = 1;
inline constexpr int ExitError = 2;

int Info(const std::string& path, std::ostream& out);
int Check(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err);
int New(const std::string& setPath, bool replace);
int Dump(const std::string& setPath, std::ostream& out);
// `jsonPath` "-" reads the standard input.
int Load(const std::string& jsonPath, const std::string& setPath, std::istream& in);
int Diff(const std::string& pathA, const std::string& pathB, std::ostream& out);
int FixChecksum(const std::string& path, std::ostream& out);

// The four exchanges between a set file and the game folder `gameDir`; an
// import rewrites the set file, an export leaves it as it was.
int ImportSav(const std::string& setPath, const std::string& gameDir);
int ExportSav(const std::string& setPath, const std::string& gameDir, std::ostream& out);
int ImportExe(const std::string& setPath, const std::string& gameDir);
int ExportExe(const std::string& setPath, const std::string& gameDir, std::ostream& out);

}  // namespace vyr::cli
