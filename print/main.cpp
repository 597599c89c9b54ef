// rtprint: the print program.
#include "print/rtprint.h"

int main(int argc, char** argv) {
  return RtprintMain(argc, argv);
}
