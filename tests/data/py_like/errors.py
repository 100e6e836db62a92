# Errors that try statements catch, and the order their handlers run in.
planned = 7
checks = 0
fails = 0


def check(ok):
    global checks, fails
    checks += 1
    if not ok:
        fails += 1
        print('check', checks, 'failed')


def safe_div(a, b):
    try:
        return a / b
    except ZeroDivisionError:
        return None


check(safe_div(6, 3) == 2.0 and safe_div(1, 0) is None)
seen = []
for value in ['12', 'x', '7']:
    try:
        seen.append(int(value))
    except ValueError:
        seen.append(-1)
check(seen == [12, -1, 7])
try:
    {'a': 1}['b']
    check(False)
except KeyError:
    check(True)
try:
    [][0]
except (KeyError, IndexError) as e:
    check(True)
order = []
try:
    order.append('body')
except Exception:
    order.append('except')
else:
    order.append('else')
check(order == ['body', 'else'])


def deep(n):
    if n == 0:
        raise ValueError('bottom')
    return deep(n - 1)


try:
    deep(20)
except ValueError as e:
    check('bottom' in str(e))
try:
    undefined_thing + 1
except NameError:
    check(True)
