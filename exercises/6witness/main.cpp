// Eyewitness: a street scene to watch, then questions on what it showed.

int main() {
    return 0;
}
