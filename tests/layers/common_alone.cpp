// Linked with every library of common/ whole and nothing of the programs (see CMakeLists.txt):
// building it is the check; running it only proves the program starts.
int main() { return 0; }
