#include <cstdio>
int main() { std::puts("animal-dentist"); return 0; }
