# Primes, Fibonacci numbers, sorting, recursion and text work; every check
# counts, and a failed one prints its number.
planned = 10
checks = 0
fails = 0


def check(ok):
    global checks, fails
    checks += 1
    if not ok:
        fails += 1
        print('check', checks, 'failed')


def is_prime(n):
    if n < 2:
        return False
    k = 2
    while k * k <= n:
        if n % k == 0:
            return False
        k += 1
    return True


def fib(n):
    a, b = 0, 1
    for _ in range(n):
        a, b = b, a + b
    return a


def bubble(items):
    items = list(items)
    for i in range(len(items)):
        for j in range(len(items) - 1 - i):
            if items[j] > items[j + 1]:
                items[j], items[j + 1] = items[j + 1], items[j]
    return items


def hanoi(n, a, b, c, moves):
    if n == 0:
        return
    hanoi(n - 1, a, c, b, moves)
    moves.append((a, c))
    hanoi(n - 1, b, a, c, moves)


check([n for n in range(30) if is_prime(n)] == [2, 3, 5, 7, 11, 13, 17, 19, 23, 29])
check(fib(30) == 832040)
check(bubble([5, 3, 8, 1, 9, 2]) == sorted([5, 3, 8, 1, 9, 2]))
moves = []
hanoi(5, 'A', 'B', 'C', moves)
check(len(moves) == 31 and moves[0] == ('A', 'C'))
words = 'the quick brown fox jumps over the lazy dog'.split()
check(max(words, key=len) == 'quick' and len(set(words)) == 8)
check(' '.join(w.capitalize() for w in words[:3]) == 'The Quick Brown')
check('{:>6.2f}|{:<4}|{:^5}'.format(3.14159, 'ab', 'c') == '  3.14|ab  |  c  ')
check(sum(i * i for i in range(1, 11)) == 385)
check(divmod(-7, 2) == (-4, 1) and -7 // 2 == -4 and -7 % 2 == 1)
total = 0
i = 0
while True:
    i += 1
    if i % 3 == 0:
        continue
    if i > 20:
        break
    total += i
check(total == 147)
