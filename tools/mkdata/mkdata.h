// The data generator's command line: `mkdata OUTDIR` writes the synthetic
// data set into OUTDIR, `mkdata --help` prints the usage.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace mkdata {

// Runs the command line (the arguments after the program's name) and returns
// the exit code: 0 when the data set was written or the usage asked for, 1
// when writing failed, 2 for a wrong command line (an unknown option, no
// folder or more than one), which writes nothing.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace mkdata
