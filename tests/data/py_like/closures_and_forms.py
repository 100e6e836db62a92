# Closures, re-raised errors, short statement forms, statements over several
# lines, escapes and large whole numbers; every check counts, and a failed
# one prints its number.
planned = 19
checks = 0
fails = 0


def check(ok):
    global checks, fails
    checks += 1
    if not ok:
        fails += 1
        print('check', checks, 'failed')


def counter():
    count = 0

    def step(by=1):
        nonlocal count
        count += by
        return count
    return step


tick = counter()
tock = counter()
tick()
tick(5)
check(tick() == 7 and tock() == 1)


def late():
    names = []
    value = 'first'

    def show():
        return value
    value = 'second'
    names.append(show())
    return names


check(late() == ['second'])


def parse(text):
    try:
        return int(text)
    except ValueError:
        raise


seen = []
try:
    parse('x')
except ValueError:
    seen.append('again')
check(seen == ['again'] and parse('12') == 12)
check('a-b-c-d'.rsplit('-', 1) == ['a-b-c', 'd'] and 'a b  c'.rsplit(None, 1) == ['a b', 'c'])
odd = []
for n in range(7): odd.append(n) if n % 2 else None
check(odd == [1, 3, 5])
k = 0
while k < 5: k += 2
check(k == 6)
if k > 5: big = True
else: big = False
check(big)
def square(v): return v * v
check(square(9) == 81)
check('it\'s' == "it's" and len('a\\b') == 3 and 'tab\there'.split('\t') == ['tab', 'here'])
check(type(3.5).__name__ == 'float' and type({}).__name__ == 'dict' and square.__name__ == 'square')


def volume(length,
           width,
           height=1):
    return length * width * height


check(volume(2,
             3) == 6 and volume(
    2, 3, 4) == 24)


def options(first, second=2, **rest):
    return first, second, sorted(rest.items())


check(options(1, second=3) == (1, 3, []) and options(1, c=4, second=5,) == (1, 5, [('c', 4)]))
first = [1]


def replace_first():
    global first
    old = first
    first = [2]
    return old


kept = first
first.append(replace_first())
check(first == [2] and kept == [1, kept])


def shifted(value, by=100):
    return value + by


def rename_shifted():
    global shifted
    shifted = lambda value, by=0: value
    return 1


check(shifted(rename_shifted(), by=2) == 3 and shifted(5, by=2) == 5)
grid = [
    [1, 2],  # the first row
    [3, 4],
]
check(sum(sum(row) for row in grid) == 10)
check(9223372036854775807 - 1 == 9223372036854775806 and 3 ** 39 == 4052555153018976267)
check(2 ** 62 // 3 == 1537228672809129301 and -2 ** 62 * 2 // 2 == -4611686018427387904)
ran = []


def main():
    ran.append('main')


if __name__ == '__main__':
    main()
check(ran == ['main'])
check(10 ** 12 in range(0, 10 ** 15, 1000) and list(range(10, 0, -3)) == [10, 7, 4, 1])
