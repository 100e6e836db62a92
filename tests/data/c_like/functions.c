// Functions, recursion, structures and texts.
int planned = 12;
int checks = 0;
int fails = 0;
// Counts entries into factorial over the whole run and is not reset, so main has to compare it
// before anything else calls factorial.
int calls = 0;

struct point
{
  int x;
  int y;
};
struct point p;

void check(int ok)
{
  checks++;
  if (!ok)
  {
    fails++;
    printf("check %d failed", checks);
  }
}

int factorial(int n)
{
  calls++;
  if (n <= 1) return 1;
  return n * factorial(n - 1);
}

int gcd(int a, int b)
{
  // Ends when the remainder reaches 0: (84, 36) becomes (36, 12), then (12, 0), which gives 12.
  if (b == 0) return a;
  return gcd(b, a % b);
}

int max(int a, int b)
{
  if (a > b) return a;
  else return b;
}

int main()
{
  check(factorial(6) == 720);
  check(calls == 6);
  check(gcd(84, 36) == 12);
  check(max(3, 9) + max(-1, -5) == 8);
  p.x = 3;
  p.y = p.x * 4;
  check(p.x + p.y == 15);
  char s = "ab";
  s = s + "cd";
  check(s == "abcd");
  check(strlen("ÄãºÃ") == 4);
  check(strcmp("apple", "banana") < 0 && strcmp("b", "a") > 0 && strcmp("x", "x") == 0);
  check(substr("abcdefg", 2, 3) == "bcd");
  char t;
  sprintf(t, "%03d|%-3s|", 7, "x");
  check(t == "007|x  |");
  char u = toupper("hi") + tolower("YO");
  check(u == "HIyo");
  int total = 0;
  // The factorials 1, 2, 6 and 24 add up to 33.
  for (int i = 1; i <= 4; i++) total += factorial(i);
  check(total == 33);
}
