// A program that does nothing: it is built only to precompile the header the test programs
// share, with the options they are compiled with (cmake/TestPrograms.cmake).
int main() {
  return 0;
}
