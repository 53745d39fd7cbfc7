#pragma once
// `voltstack simulate`: the economy simulator's entry point.

namespace vs::sim {

/// Runs the simulator with the arguments after "simulate" (argv[0] is "simulate")
/// and returns the exit code: 0 when the report was written, 1 when it could not
/// be, 2 for bad arguments, 130 when interrupted (the partial report is written).
int RunSimulateCommand(int argc, char** argv);

}  // namespace vs::sim
