// Loops, branches and switches; primes, Fibonacci numbers and a sorted array.
int planned = 9;
int checks = 0;
int fails = 0;
int v[6] = {5, 3, 8, 1, 9, 2};

void check(int ok)
{
  checks++;
  if (!ok)
  {
    fails++;
    printf("check %d failed", checks);
  }
}

int isPrime(int n)
{
  if (n < 2) return 0;
  // A composite n has a divisor no larger than its square root, so the search can stop there; 25
  // is still caught at k = 5.
  for (int k = 2; k * k <= n; k++)
  {
    if (n % k == 0) return 0;
  }
  return 1;
}

int main()
{
  int count = 0;
  for (int i = 1; i <= 30; i++)
  {
    if (isPrime(i)) count++;
  }
  check(count == 10);

  int f1 = 0, f2 = 1, f3;
  int steps = 0;
  while (steps < 10)
  {
    // The sum has to be taken before f1 is overwritten. After ten rounds f1 holds 55.
    f3 = f1 + f2;
    f1 = f2;
    f2 = f3;
    steps++;
  }
  check(f1 == 55);

  int j = 0;
  do
  {
    j += 3;
  } while(j < 10);
  check(j == 12);

  int odd = 0;
  for (int i = 0; i < 10; i++)
  {
    if (i % 2 == 0) continue;
    if (i > 7) break;
    odd = odd * 10 + i;
  }
  check(odd == 1357);

  int i, k, tmp;
  for (i = 0; i < 5; i++)
  {
    // Each pass carries the largest remaining value to the end, so the range shrinks by i; k + 1
    // is at most 5, the last index.
    for (k = 0; k < 5 - i; k++)
    {
      if (v[k] > v[k + 1])
      {
        tmp = v[k];
        v[k] = v[k + 1];
        v[k + 1] = tmp;
      }
    }
  }
  check(v[0] == 1 && v[1] == 2 && v[2] == 3 && v[5] == 9);
  check(sizeof(v) == 6);

  int words = 0;
  for (i = 0; i < 4; i++)
  {
    switch (i)
    {
      case 0:
        words = words + 1;
        break;
      case 1, 2:
        // There is no break here, so 1 and 2 each add 10 and then 100: 1 + 110 + 110 + 100 = 321.
        words = words + 10;
      case 3:
        words = words + 100;
        break;
      default:
        words = 9999;
    }
  }
  check(words == 321);

  int grid = 0;
  int r, c;
  for (r = 0; r < 3; r++)
  {
    for (c = 0; c < 3; c++)
    {
      if (c == r) continue;
      grid++;
    }
  }
  check(grid == 6);

  int m = 100;
  while (1)
  {
    m = m / 2;
    if (m < 10) break;
  }
  check(m == 6);
}
