#include "tests/support/in_process_run.h"

#include <gtest/gtest.h>

void ExpectInProcessRun(void (&body)(platform::Services&), const InProcessRun& run,
                        platform::ClockTime clock) {
  SCOPED_TRACE(run.label);
  FakeServices fake;
  fake.SetCommandTail(run.commandTail);
  fake.input = run.input;
  fake.environment = run.environment;
  fake.codePage = run.codePage;
  fake.clock = clock;
  fake.outputIsDevice = run.outputIsDevice;
  fake.writeFailure = run.writeFailure;
  fake.inputError = run.inputError;
  EXPECT_EQ(RunProgramBody(body, fake), run.exitCode);
  EXPECT_EQ(fake.standardOutput, run.standardOutput);
  EXPECT_EQ(fake.console, run.console);
  EXPECT_EQ(fake.standardError, run.standardError);
}
