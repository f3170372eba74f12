# Run after a test file: prints the closing line and fails the run when a case failed.
TestRun.report
raise "#{TestRun.failed} test case(s) failed" if TestRun.failed > 0
raise 'no test case ran' if TestRun.passed == 0
