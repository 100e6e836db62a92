# Dictionaries, sets, lists of lists, slices and shared references.
planned = 9
checks = 0
fails = 0


def check(ok):
    global checks, fails
    checks += 1
    if not ok:
        fails += 1
        print('check', checks, 'failed')


text = 'abracadabra'
counts = {}
for ch in text:
    counts[ch] = counts.get(ch, 0) + 1
check(counts == {'a': 5, 'b': 2, 'r': 2, 'c': 1, 'd': 1})
check(sorted(counts.items(), key=lambda kv: -kv[1])[0] == ('a', 5))
grid = [[0] * 3 for _ in range(3)]
grid[1][2] = 7
check(grid == [[0, 0, 0], [0, 0, 7], [0, 0, 0]])
a = [1, 2, 3, 4, 5]
check(a[1:4] == [2, 3, 4] and a[::-1] == [5, 4, 3, 2, 1] and a[::2] == [1, 3, 5] and a[-2:] == [4, 5])
b = a
b.append(6)
check(a[-1] == 6 and len(a) == 6)
c = a[:]
c.append(7)
check(len(a) == 6 and len(c) == 7)
evens = {x for x in range(10) if x % 2 == 0}
check(evens & {1, 2, 3, 4} == {2, 4} and 4 in evens and 5 not in evens)
people = [('Ann', 9), ('Bob', 7), ('Cy', 9)]
check([n for n, age in people if age == 9] == ['Ann', 'Cy'])
stack = []
for token in '3 4 + 2 *'.split():
    if token.isdigit():
        stack.append(int(token))
    else:
        right = stack.pop()
        left = stack.pop()
        stack.append(left + right if token == '+' else left * right)
check(stack == [14])
