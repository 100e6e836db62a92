// Arithmetic as C computes it; every check counts, a failed one prints its number.
int planned = 25;
int checks = 0;
int fails = 0;

// Counts before it tests, so a failure prints its place in call order, from 1.
void check(int ok)
{
  checks++;
  if (!ok)
  {
    fails++;
    printf("check %d failed", checks);
  }
}

int main()
{
  int a = 7, b = 2;
  double d = 7;
  check(a / b == 3);
  check(d / b == 3.5);
  check(-a / b == -3);
  check(a % b == 1);
  check(-a % b == -1);
  check(2 + 3 * 4 - 1 == 13);
  check(2 * (3 - 5) == -4);
  check((1 + 2) * (3 + 4) == 21);
  int n = 3.9;
  check(n == 3);
  n = 10;
  n += 5;
  n -= 3;
  n *= 2;
  n /= 5;
  // The value ran 10, 15, 12, 24, and 24 / 5 drops the fraction.
  check(n == 4);
  n %= 3;
  check(n == 1);
  double x = 3.5;
  x++;
  check(x == 4.5);
  // abs takes an int, so -2.5 is cut to -2 first; fabs keeps the fraction.
  check(abs(-2.5) == 2);
  check(fabs(-2.5) == 2.5);
  check(abs(-7) == 7);
  check(pow(2, 10) == 1024);
  check(round(2.5) == 3 && round(3.5) == 4 && round(-2.5) == -3);
  check(sqrt(2) * sqrt(2) > 1.999999 && sqrt(2) * sqrt(2) < 2.000001);
  int t = 20;
  check(!(t > 0 && t < 10));
  check(t > 0 && t < 30);
  check(0 || t);
  check(!0);
  // Comparison binds tighter than equality: (5 > 3) == 1.
  check(5 > 3 == 1);
  check(1 + 1 == 2 && 2 * 2 == 4 || 0);
  check(floor(-2.5) == -3 && ceil(-2.5) == -2);
}
