// The Python-like language run whole: each program of the tables prints
// what python3 prints for the same source (containers without blanks after
// their commas), and errors end a run with their message line.
#include <gtest/gtest.h>

#include "textlang/py_run_support.h"

namespace hlxk {
namespace {

using pytest::PythonOutputs;
using pytest::RunPy;

// Programs in UTF-8; this language reads them as GBK.
void ExpectLikePython(const std::vector<const char*>& programs) {
  QStringList sources;
  for (const char* p : programs) sources << QString::fromUtf8(p);
  const QStringList expected = PythonOutputs(sources);
  if (expected.size() != sources.size()) GTEST_SKIP() << "python3 did not answer";
  for (int i = 0; i < sources.size(); ++i) {
    const pytest::Run r = RunPy(platform::Utf8ToGbk(programs[static_cast<size_t>(i)]));
    const QString ours = QString::fromStdString(platform::GbkToUtf8(r.printed));
    EXPECT_EQ(ours.toStdString(), expected[i].toStdString()) << programs[static_cast<size_t>(i)];
    EXPECT_TRUE(r.messages.Empty()) << programs[static_cast<size_t>(i)] << "\n" << platform::GbkToUtf8(r.messages.Text());
  }
}

struct Stop {
  const char* program;  // in UTF-8
  const char* message;  // its first message line
};

// Each program stops with its message, having printed nothing.
void ExpectStops(const std::vector<Stop>& stops) {
  for (const Stop& c : stops) {
    const pytest::Run r = RunPy(platform::Utf8ToGbk(c.program));
    EXPECT_FALSE(r.finished) << c.program;
    ASSERT_FALSE(r.messages.Empty()) << c.program;
    EXPECT_EQ(platform::GbkToUtf8(r.messages[0]), c.message) << c.program;
    EXPECT_EQ(r.printed, "") << c.program;
  }
}

TEST(PyLanguage, ExpressionsGiveWhatPythonGives) {
  ExpectLikePython({
      "print(2 ** 0.5, 2 ** 3, 2 ** 3 ** 2, -2 ** 2)",
      "print(7 // 2, -7 // 2, 7 / 2, 6 / 3, -7 % 3, 7 % -3, 7.5 // 2)",
      "print(int(3.7), int(-3.7), int('12'), float('2.50'), int(' 7 '))",
      "x = 20\nprint(x > 0 and x < 10, (x > 0) and (x < 10), not x, x or 5)",
      "if 'abc':\n    print('yes')\nif 2:\n    print('two')\nif '':\n    print('no')",
      "x = (1 + 2)\nprint(x, (1, 2), (1,), ())",
      "print(1 < 2 < 3, 3 > 2 > 2, 1 == 1.0, 'a' < 'b', [1, 2] < [1, 3])",
      "print(0.1 + 0.2, 1e20, 1.5e-7, 3.0, 1/3, 2.5 * 4, 10 / 4)",
      "print('ab' + 'cd', 'n=' + str(3), 'ab' * 3, [0] * 3, 3 * (1, 2))",
      "print(5 & 3, 5 | 3, 5 ^ 3, ~5, 1 << 4, 256 >> 2)",
      "print({1, 2, 3} & {2, 3, 4}, {1, 2} | {3}, {1, 2, 3} - {2}, {1, 2} ^ {2, 3})",
      "print(min(3, 1), max([1.5, 2]), min('bca'), max(3, 7, key=lambda v: -v))",
      "print(bool(-1), bool(0), bool([]), bool([0]), bool(''), all([True, True]), any([]))",
      "print(divmod(-7, 2), divmod(7, 2), abs(-2.5), abs(-7), round(2.5), round(3.5), round(3.14159, 2))",
      "print(hex(255), hex(0), bin(10), oct(8), chr(65), ord('A'))",
      "print(len('abc'), len([1, 2]), len({'a': 1}), type(5), type('a'), type([]))",
      "print(sum([1, 2, 3]), sum([1.5, 2]), sorted([3, 1, 2]), sorted(['b', 'A', 'a']))",
      "print(list(range(5)), list(range(2, 10, 3)), list(range(5, 0, -2)), list('ab'))",
      "print(1 if True else 2, 'x' if 0 else 'y')",
      "print([x * x for x in range(5) if x % 2 == 0], {x: x * 2 for x in range(3)})",
      "print(list(enumerate('ab')), list(zip([1, 2], 'ab')), list(map(str, [1, 2])))",
      "print(list(filter(lambda v: v > 1, [1, 2, 3])), (lambda a, b=2: a * b)(4))",
      "print(isinstance(3, int), isinstance('a', (int, str)), isinstance(True, int))",
      "print(f'{3 + 4} and {\"x\"!r} {2.5:.2f} {7:>4d}|{\"ab\":^6}|')",
      "print('%d items at %.2f each; %s' % (3, 1.5, 'ok'), '%5.1f|%-4d|%x' % (2.25, 7, 255))",
      "print(eval('1 + 2 * 3'), repr('a'), str([1, 'a']))",
      "print('%c%c' % (72, 'i'), '%05.1f|%-5s|%3d%%' % (3.14159, 'ab', 50))",
      "def g(a, b=0, *rest):\n    return a - b + len(rest)\nprint(g(b=1, a=5), g(1, 2, 3, 4), pow(2, -1), round(-2.5), round(0.125, 2))",
      "print(3 in [1, 2, 3], 'a' in {'a': 1}, 'b' not in 'abc', 2 in range(3))",
      "from math import *\nprint(sqrt(2), pi, floor(2.5))\nfrom math import e as euler\nprint(euler, abs(-1))",
      "print(None, [None], 10 ** 18, -0.0, 1e16, 123456789.0)",
  });
}

TEST(PyLanguage, StatementsGiveWhatPythonGives) {
  ExpectLikePython({
      "for i in range(0, 9, 1):\n    print(i, end=' ')\nprint()\nfor i in range(5, 3):\n    print('never')",
      "for x in [1, 2, 3]:\n    print(x)\nelse:\n    print('done')\nfor x in [1, 2]:\n    break\nelse:\n    print('skipped')",
      "n = 0\nwhile n < 3:\n    n += 1\nelse:\n    print('else', n)\nwhile True:\n    break\nelse:\n    print('no')",
      "for i in range(3):\n    j = 0\n    while True:\n        j += 1\n        if j > 2:\n            break\n    print(i, j)",
      "for i in range(10):\n    if i % 2:\n        continue\n    if i > 6:\n        break\n    print(i)",
      "x = 5\nif x > 10:\n    print('big')\nelif x > 3:\n    print('middle')\nelse:\n    print('small')",
      "def f(a, b=2, *rest, **kw):\n    return a + b + len(rest) + len(kw)\nprint(f(1), f(1, 3), f(1, 2, 3, 4), f(1, z=5))",
      "def fact(n):\n    if n <= 1:\n        return 1\n    return n * fact(n - 1)\nprint(fact(10))",
      "def g():\n    return 1\n    return 2\nprint(g())",
      "def outer():\n    def fact(n):\n        return 1 if n < 2 else n * fact(n - 1)\n    return fact(6)\nprint(outer())",
      "def outer(n):\n    step = 10\n    def inner(k):\n        return n + k * step\n    add = lambda v: v + n\n    return inner(2) + add(1)\nprint(outer(3))",
      "y = 1\ndef set_local():\n    y = 5\n    return y\ndef set_global():\n    global y\n    y = 7\nprint(set_local(), y)\nset_global()\nprint(y)",
      "a, b = 1, 2\na, b = b, a\nprint(a, b)\nfirst, *rest = [1, 2, 3]\nprint(first, rest)",
      "x = 2\nx += 1\nx *= 4\nx -= 2\nx //= 3\nx **= 2\nprint(x)\ns = 'b'\ns += 'a'\nprint(s)",
      "a = [1, 2]\nb = a\nb.append(3)\nprint(a)\nc = a + [4]\nprint(a, c)\nt = a\nt += [5]\nprint(a)",
      "d = {'a': 1}\ne = d\ne['b'] = 2\nprint(d)\ns = {1}\nu = s\nu.add(2)\nprint(s)",
      "try:\n    x = 10 / 0\nexcept ZeroDivisionError:\n    print('caught')\nprint('after')",
      "try:\n    x = [1][5]\nexcept KeyError:\n    print('key')\nexcept IndexError as e:\n    print('index')\nelse:\n    print('no')",
      "try:\n    print('body')\nexcept:\n    print('no')\nelse:\n    print('else')\nprint('end')",
      "def f():\n    try:\n        return 1 / 0\n    except Exception:\n        return 'handled'\nprint(f())",
      "try:\n    int('abc')\nexcept ValueError:\n    print('bad number')\ntry:\n    undefined_name\nexcept NameError:\n    print('no name')",
      "try:\n    raise ValueError('x')\nexcept ValueError:\n    print('raised')",
      "try:\n    [1][2]\nexcept IndexError as e:\n    print(type(e), isinstance(e, IndexError))\ntry:\n    raise IndexError('k')\nexcept Exception as e:\n    print(type(e), str(e) == 'k')\nerr = ValueError('bad')\ntry:\n    raise err\nexcept ValueError as e:\n    print(e, isinstance(e, Exception))",
      "try:\n    x = 1 / 0\nexcept ZeroDivisionError:\n    print('caught')\nfinally:\n    print('finally')\n    if True:\n        print('x')\nprint('after')",
      "def f():\n    try:\n        return 1\n    finally:\n        print('fin')\n    print('never')\nprint(f())",
      "def g():\n    try:\n        1 / 0\n    finally:\n        print('cleanup')\ntry:\n    g()\nexcept ZeroDivisionError:\n    print('outer')",
      "total = 0\nfor k, v in {'a': 1, 'b': 2}.items():\n    total += v\nprint(total)",
      "pass\nx = 1\ndel x\ntry:\n    x\nexcept NameError:\n    print('deleted')",
      "i = 0\nwhile i < 200000:\n    i = i + 1\nprint(i)",
      "for ch in 'ab':\n    print(ch)\nfor k in {'x': 1}:\n    print(k)",
      "a = [1, 2, 3]\nfor x in a:\n    if x == 1:\n        a.append(4)\nprint(a)",
      "x = 1; y = 2; print(x + y)",
  });
}

TEST(PyLanguage, ContainersAndStringsGiveWhatPythonGives) {
  ExpectLikePython({
      "a = [1, 2, 3]\nprint(a[1:2], a[::-1], a[-1], a[0:2], a[3:3], a[::2], a[-2:])",
      "a = [1, 2, 3]\nprint(a.pop(), a, a.pop(0), a)\na.insert(0, 9)\na.insert(10, 8)\nprint(a)",
      "a = [3, 1, 2]\na.sort()\nprint(a)\na.sort(reverse=True)\nprint(a)\na.reverse()\nprint(a, a.index(2), a.count(2))",
      "a = [1, 2, 2]\na.remove(2)\nprint(a)\na.extend([5, 6])\nprint(a, a.copy())\na.clear()\nprint(a)",
      "a = [1, 2, 3, 4]\na[1:3] = [9]\nprint(a)\na[0] = [7, 8]\nprint(a)\ndel a[0]\nprint(a)",
      "a = [1, 1, 2, 1, 1]\ndel a[1:3]\nprint(a)\nb = [5, 5, 5, 5]\ndel b[::2]\nprint(b)",
      "nums = list(range(6))\nnums[::2] = [0] * 3\nprint(nums, nums[8:2:-2], nums[:-4])",
      "d = {'a': 1, 'b': 2}\nprint(d.keys(), d.values(), d.items(), list(d.items()), len(d.keys()))",
      "b = [1, 2] + [3]\nprint(b, (1, 2) * 2, [1] * 0, (1, 2) + (3,))",
      "d = {'a': 1, 'b': 2}\nprint(d['a'], d.get('c'), d.get('c', 0), 'a' in d, list(d.keys()), list(d.values()))",
      "d = {'a': 1, 'b': 2}\nprint(d.pop('a'), d, d.popitem(), d)\nd['k'] = 5\nd.update({'m': 1})\nprint(d, len(d))",
      "d = {}\nd[0] = 5\nd['k'] = [1]\nprint(d, d.setdefault('z', 3), d)",
      "s = {1, 2}\ns.add(2)\ns.add(3)\nprint(s, len(s))\ns.discard(9)\ns.remove(1)\nprint(s, set('aba') == {'a', 'b'})",
      "print(sorted(set([3, 1, 3])), set(), {1, 2}.union({3}), {1, 2}.issubset({1, 2, 3}))",
      "s = '  a b  '\nprint('[' + s.strip() + ']', '[' + s.lstrip() + ']', '[' + s.rstrip() + ']', 'xxaxx'.strip('x'))",
      "s = 'Hello World'\nprint(s.upper(), s.lower(), s.swapcase(), s.title(), 'abc'.capitalize())",
      "print('a,b,,c'.split(','), ' a  b '.split(), ''.split(), 'a b c'.split(' ', 1))",
      "print('-'.join('abc'), ','.join(['x', 'y']), 'a b'.replace('b', 'c'), 'aaa'.replace('a', 'b', 2))",
      "print('banana'.count('a'), 'banana'.count('x'), 'banana'.find('n'), 'banana'.rfind('n'), 'banana'.find('z'))",
      "print('abc'.startswith('ab'), 'abc'.endswith(('x', 'c')), '42'.isdigit(), 'ab'.isalpha(), ' '.isspace())",
      "print('ab'.center(6, '*'), 'ab'.ljust(4) + '|', 'ab'.rjust(4), '42'.zfill(5), '-4'.zfill(4))",
      "s = 'hello'\nprint(s[0], s[-1], s[1:3], s[::-1], len(s), s * 2)",
      "print('{} + {} = {}'.format(1, 2, 3), '{0}{1}{0}'.format('a', 'b'), '{x}!'.format(x=5))",
      "print('{:.1%}'.format(0.5), '{:#x}'.format(10), '{:,}'.format(1234567), '{:,}'.format(-123456))",
      "print('{:>8d}|{:*<5d}|{:^6d}|{:6d}|'.format(42, 42, 42, 42), '{:.2e}'.format(12345), '{:.2e}'.format(0.00123))",
      "print('{:08.3f}'.format(3.14159), '{:+d}'.format(5), '{:b}'.format(10), '{:o}'.format(8), '{:X}'.format(255))",
      "print(format(3.14159, '.3f'), format(42, '05d'), format('ab', '>4'), '{:.3}'.format('abcdef'))",
      "m = [[1, 2], [3, 4]]\nprint(m[1][0], [row[1] for row in m], m)\nm[0][1] = 9\nprint(m)",
      "t = (1, 2, 3)\nprint(t[1], t.index(3), t.count(1), t[1:], len(t))\nx, y, z = t\nprint(x + y + z)",
      "print(list(reversed([1, 2, 3])), sorted('bca'), sorted([3, 1], reverse=True), sorted(['bb', 'a'], key=len))",
      "a = [3, 1, 2, 3]\na.sort(reverse=True)\nb = ['b', 'a', 'c']\nb.sort(reverse=True)\nc = [(1, 'x'), (0, 'y'), (1, 'a')]\n"
      "c.sort(key=lambda t: t[0], reverse=True)\nprint(a, b, c, sorted([2, 1.5, True]), sorted([1, 0, 1.0], reverse=True), sorted([[2], [1, 5]]))",
      // Larger dictionaries and sets: found by hash, 1, 1.0 and True one key.
      "d = {}\nfor i in range(100):\n    d[i] = i * i\nfor i in range(0, 100, 3):\n    del d[i]\nd[1.0] = 'one'\nd[True] = 'true'\n"
      "print(len(d), d[1], d.get(99), d.get(3), list(d)[:5], d.popitem(), d.popitem(), len(d))\nd[200] = 0\nprint(list(d)[-2:], d.pop(4), 4 in d, 7 in d)",
      "s = set(range(50))\ns.discard(10)\ns.add(10.0)\ns.remove(20)\nprint(len(s), 10 in s, 20 in s, 49 in s, 50 in s, sorted(s)[:3], len(s | set(range(40, 60))), len(s & {1, 2, 99}))",
      "t = {(1, 'a'): 1}\nfor i in range(20):\n    t[(i, str(i))] = i\nprint(t[(1, 'a')], t[(5, '5')], len(t), (3, '3') in t, (3, 3) in t)\nt.clear()\nt['k'] = 1\nprint(t)",
  });
}

TEST(PyLanguage, ClosuresAndReraisedErrorsGiveWhatPythonGives) {
  ExpectLikePython({
      // A counter kept by its closure.
      "def make():\n    c = 0\n    def inc():\n        nonlocal c\n        c += 1\n        return c\n    return inc\n"
      "f = make()\ng = make()\nf()\nf()\nprint(f(), g())",
      // A closure sees its function's variables as they are when it runs.
      "def outer():\n    x = 1\n    def show():\n        return x\n    x = 2\n    return show\nprint(outer()())",
      "def a():\n    n = 0\n    def b():\n        def c():\n            nonlocal n\n            n += 10\n        c()\n        return n\n    return b()\nprint(a())",
      "def f():\n    try:\n        1 / 0\n    except ZeroDivisionError:\n        print('seen')\n        raise\n"
      "try:\n    f()\nexcept ZeroDivisionError:\n    print('again')",
      "try:\n    try:\n        [][1]\n    except IndexError:\n        try:\n            {}['k']\n        except KeyError:\n            pass\n        raise\n"
      "except IndexError:\n    print('index kept')",
  });
}

TEST(PyLanguage, ShortFormsGiveWhatPythonGives) {
  ExpectLikePython({
      "x = 3\nif x: print(x)\nif not x: print('no')\nelse: print('else')",
      "for i in range(3): print(i)\nn = 0\nwhile n < 2: n += 1\nprint(n)",
      "def sq(v): return v * v\nprint(sq(4))",
      "for i in range(2): print(i); print('same body')\nprint('after')",
      "try: x = 1 / 0\nexcept ZeroDivisionError: print('caught')\nfinally: print('fin')",
      "if True:\n    for c in 'ab': print(c, end='')\n    print()",
      "print('it\\'s', \"say \\\"hi\\\"\", 'a\\\\', 'tab\\tend', '#no comment')",
      "x = 5\nprint(type(x).__name__, type('a').__name__, type([]).__name__, type(x) == int)",
      "def main():\n    print('main ran')\nif __name__ == \"__main__\":\n    main()",
      "def area(width,\n         height=2):\n    return width * height\nprint(area(3,\n           4), area(\n  5))",
      "if True:\n    total = (1 +\n2 +   # the first two\n  3)\n    print(total)\nitems = [\n    'a',\n    'b',\n]\nprint(items)",
      "print('a-b-c-d'.rsplit('-', 1), 'a-b-c-d'.rsplit('-', 2), 'a b  c '.rsplit(None, 1), 'abc'.rsplit('-', 1), ' x y '.rsplit(maxsplit=1), ' a b c '.split(None, 1))",
      "def f(t, k):\n    return t * k\ns = \"\"\"a\nb 'q' \\\"x\\\"\"\"\"\nprint(s, len(s))\nprint(len('''\n  two\nlines'''), \"\"\"one\\\nline\"\"\")\n\"\"\"a comment\non two lines\"\"\"\nprint(\"\"\"x\"\"\".upper(), f(\"\"\"p\nq\"\"\", 2))",
      // Sets of whole numbers in CPython's order: built, grown, shrunk and combined.
      "x = 7\ns = set()\nt = {3, 1, 2}\nfor step in range(400):\n    x = (x * 1103 + 12345) % 65536\n"
      "    k = x % 300 - 60\n    op = x % 7\n    if op < 4:\n        s.add(k)\n    elif op < 6:\n        s.discard(k)\n"
      "    elif s:\n        t.add(s.pop())\nprint(s)\nprint(t, set(s), s.copy() == s)\n"
      "print(s | t, s & t, s - t, t - s, s ^ t, t & s)\nu = set(t)\nu.update(s)\nprint(u, [v for v in u][:5])\n"
      "print({10, 5, 100}, set([5, 13, 21]), {-5, -1, 7, 2 ** 40, -2 ** 40}, {True, 2, 0}, {i * 8 for i in range(9)})",
      "print('a/b/c'.rpartition('/'), 'abc'.rpartition('/'), 'a//b'.rpartition('//'), 'x.y.z'.partition('.'), 'xyz'.partition('.'))",
  });
}

// A set of whole numbers reads its order from its table when it is next
// read: every change in between (adds that land before items already there,
// growth, removals and the places they leave, pops, copies changed apart)
// shows in the order CPython gives.
TEST(PyLanguage, SetsOfWholeNumbersShowEveryChangeInCPythonsOrder) {
  ExpectLikePython({
      "s = set()\nfor i in range(60):\n    s.add((i * 37) % 101 - 50)\n    if i % 9 == 0:\n"
      "        print(s, len(s), list(s)[:3], sorted(s)[-2:], 7 in s)\ns.add(True)\ns.add(1.0)\nprint(s, len(s), bool(s))",
      "s = set(range(0, 64, 4))\nfor k in range(0, 64, 8):\n    s.discard(k)\nprint(s, len(s), 8 in s, 8.0 in s, 12.0 in s)\n"
      "for k in [8, 16, 100, 3, 0, 8]:\n    s.add(k)\n    print(s, len(s))\n"
      "s.remove(100)\nprint(s.pop(), s.pop(), s, len(s))\ns.discard(4.0)\ns.discard(2.5)\nprint(s, [x * 2 for x in s])",
      "a = set([5, 13, 21, 1])\nb = a.copy()\nc = set(a)\nd = a\nb.add(29)\nc.discard(5)\nd.add(2)\n"
      "print(a, b, c, d, a is d, a == d, b == a, len(c))\n"
      "e = a | set()\na.add(-8)\nprint(e, a, sorted(a - e), e.intersection(a))\n"
      "e.update(a)\nprint(e, e == a)\ne.clear()\nprint(e, a, len(e))\ne.add(100)\ne.add(10)\ne.add(5)\nprint(e)",
      "s = {3, 1, 2}\ns.add(2.0)\nprint(s, 2.0 in s, 2.5 in s, 'a' in s, s == {1.0, 2, 3}, s == {1, 2})",
  });
}

// A loop over a set walks the items it had when the loop began, whatever
// the body adds or takes away, as a loop over a copy does in Python (which
// stops such a loop over the set itself).
TEST(PyLanguage, ALoopOverASetWalksTheItemsItBeganWith) {
  const char* ours =
      "s = {1, 2, 3}\nfor x in s:\n    s.add(x * 10)\n    s.discard(x)\n    print(x, s)\n"
      "t = {5, 13}\nfor x in t:\n    for k in range(x, x + 20):\n        t.add(k)\nprint(t, [x + 1 for x in t if t.discard(x) is None])\nprint(t)";
  const char* python =
      "s = {1, 2, 3}\nfor x in list(s):\n    s.add(x * 10)\n    s.discard(x)\n    print(x, s)\n"
      "t = {5, 13}\nfor x in list(t):\n    for k in range(x, x + 20):\n        t.add(k)\nprint(t, [x + 1 for x in list(t) if t.discard(x) is None])\nprint(t)";
  const QStringList expected = PythonOutputs({QString::fromUtf8(python)});
  if (expected.size() != 1) GTEST_SKIP() << "python3 did not answer";
  const pytest::Run r = RunPy(ours);
  EXPECT_EQ(r.printed, expected[0].toStdString());
  EXPECT_TRUE(r.messages.Empty()) << platform::GbkToUtf8(r.messages.Text());
}

// A set that takes anything but a whole number keeps the order its items
// come in from then on; emptied, it keeps CPython's order again.
TEST(PyLanguage, ASetTakingOtherItemsKeepsTheirOrderOfComing) {
  const pytest::Run r = RunPy(
      "s = {3, 1, 2}\ns.add('x')\ns.add(0)\ns.add(1.0)\nprint(s, len(s), 1 in s, 'x' in s)\n"
      "s.discard('x')\ns.add(-1)\nprint(s, s.pop(), s)\ns.clear()\ns.add(10)\ns.add(5)\ns.add(100)\nprint(s)");
  EXPECT_EQ(r.printed, "{1,2,3,'x',0} 5 True True\n{2,3,0,-1} 1 {2,3,0,-1}\n{10,100,5}\n");
  EXPECT_TRUE(r.messages.Empty()) << platform::GbkToUtf8(r.messages.Text());
}

// Whole numbers are 64-bit: inside that range they are Python's, beyond it
// the run stops with OverflowError instead of going on with a wrong number.
// A called function keeps running when its name gets another value, in its
// body or while its arguments are worked out; closures and the other forms
// of call see their arguments as Python gives them.
TEST(PyLanguage, CallsKeepTheirFunctionAndArguments) {
  ExpectLikePython({
      "def f(n):\n    global f\n    f = None\n    return n + 1\nprint(f(1), f)",
      "def g():\n    global f\n    f = lambda v: v * 10\n    return 3\ndef f(n):\n    return n + 1\nprint(f(g()), f(2))",
      "def mk(k):\n    def add(n, m):\n        return n * m + k\n    return add\nadd = mk(5)\nprint(add(2, 3), add(-2 - 3, 'ab'.count('b')))",
      "def h(a, b=2, *c):\n    return a + b + len(c)\nx = 4\nprint(h(x), h(x, x * 2), h(x, 1, x, x), h(b=x, a=1))",
      "def fib(n):\n    if n < 2:\n        return n\n    return fib(n - 1) + fib(n - 2)\nprint(fib(15), [fib(k) for k in range(8)])",
  });
}

// Calls inside calls, deeper than one block of the engine's variable slots
// holds, keep each call's variables apart: through an error that leaves many
// calls at once, closures made on the way down, and a function with more
// variables than a block has.
TEST(PyLanguage, CallsInsideCallsKeepTheirVariables) {
  std::string many = "def wide():\n";
  for (int k = 0; k < 2100; ++k) many += "    v" + std::to_string(k) + " = " + std::to_string(k) + "\n";
  many += "    return v0 + v1000 + v2099\nprint(wide(), wide())";
  ExpectLikePython({
      "def down(n, made):\n"
      "    a, b, c, d, e, g, h, i, j, k = n, n + 1, n + 2, n + 3, n + 4, n + 5, n + 6, n + 7, n + 8, n + 9\n"
      "    if n % 50 == 0:\n        made.append(lambda: a + k)\n"
      "    if n == 0:\n        raise ValueError('bottom')\n"
      "    r = down(n - 1, made)\n    return r + a + b + c + d + e + g + h + i + j + k\n"
      "for run in range(2):\n    made = []\n    try:\n        down(399, made)\n    except ValueError as err:\n"
      "        print(run, err, [f() for f in made])\n"
      "def up(n):\n    s = 'x' * n\n    return len(s) if n == 0 else up(n - 1) + len(s)\nprint(up(300))",
      many.c_str(),
  });
}

TEST(PyLanguage, WholeNumbersStayExactOrStop) {
  ExpectLikePython({
      "import math\nprint(math.factorial(20), 2 ** 62, 9223372036854775807, -2 ** 62 * 2, int('-9223372036854775808'))",
      "for i in range(9223372036854775800, 9223372036854775807, 3):\n    print(i)\n"
      "print(len(range(-9223372036854775807, 9223372036854775807, 2 ** 62)), range(-9223372036854775807, 9223372036854775807, 2)[-1], -5 << 3)",
      "print(3037000499 * 3037000499, 1 << 62, -(2 ** 62) * 2, 9223372036854775807 // -1, round(3000000000.5), int(-4.9e18))",
  });
  ExpectStops({
      {"import math\nprint(math.factorial(25))", "[行:2]OverflowError:整数太大(超出64位整数的范围)"},
      {"print(2 ** 64)", "[行:1]OverflowError:整数太大(超出64位整数的范围)"},
      {"x = 9223372036854775807\nx += 1", "[行:2]OverflowError:整数太大(超出64位整数的范围)"},
      {"print(3037000500 * 3037000500)", "[行:1]OverflowError:整数太大(超出64位整数的范围)"},
      {"print(1 << 63)", "[行:1]OverflowError:整数太大(超出64位整数的范围)"},
      {"print(sum([2 ** 62, 2 ** 62]))", "[行:1]OverflowError:整数太大(超出64位整数的范围)"},
      {"print(int(1e19))", "[行:1]OverflowError:整数太大(超出64位整数的范围)"},
      {"print(int('99999999999999999999'))", "[行:1]OverflowError:整数太大(超出64位整数的范围)"},
      {"x = 99999999999999999999", "[行:1]整数太大(超出64位整数的范围):99999999999999999999"},
      {"x = 0x10000000000000000", "[行:1]整数太大(超出64位整数的范围):0x10000000000000000"},
      {"print('%d' % 1e30)", "[行:1]OverflowError:整数太大(超出64位整数的范围)"},
      {"print(-1 << 63)", "[行:1]OverflowError:整数太大(超出64位整数的范围)"},
      {"x = -2 ** 62 * 2\nprint(abs(x))", "[行:2]OverflowError:整数太大(超出64位整数的范围)"},
  });
}

// Arithmetic of variables: whole numbers of either sign, with truth values
// and reals among them, and comparisons in conditions; steps that would
// raise raise the same error with variables as with constants.
TEST(PyLanguage, ArithmeticOfVariablesGivesWhatPythonGives) {
  ExpectLikePython({
      "a, b, t, x = -7, 3, True, 2.5\n"
      "print(a // b, a % b, -a // -b, a % -b, 7 // -b, (a * b - 1) % 4 - b // 2, a - b * (a + b))\n"
      "print(t + b, t * a, b - t, a // t, t % b, x * b, b // x, a % x, t & t, 0 * a)\n"
      "print(-9223372036854775807 - 1 + b - 3, 9223372036854775807 // b, (-9223372036854775807 - 1) // b)\n"
      "n = 0\nwhile n * b < 20 and n - b != 4:\n    n = n + 1\nif a < b * 0 - 6 >= a:\n    print('chained')\n"
      "print(n, a * 2 == b - 17, a + b <= -4, t == 1, x > b - 1)",
  });
  ExpectStops({
      {"a, b = 3037000500, 0\nprint(a * a)", "[行:2]OverflowError:整数太大(超出64位整数的范围)"},
      {"a, b = 9223372036854775807, 1\nprint(a + b)", "[行:2]OverflowError:整数太大(超出64位整数的范围)"},
      {"a, b = -9223372036854775807 - 1, -1\nprint(a // b)", "[行:2]OverflowError:整数太大(超出64位整数的范围)"},
      {"a, b = 5, 0\nprint(a // b)", "[行:2]ZeroDivisionError:除数不能为0"},
      // A text over three lines keeps the numbers of the lines after it.
      {"a, b = \"\"\"x\n\ny\"\"\", 0\nprint(5 // b)", "[行:4]ZeroDivisionError:除数不能为0"},
      {"a, b = 5, 0\nprint(a % b + 1)", "[行:2]ZeroDivisionError:除数不能为0"},
      {"a, b = 5, 'x'\nif a < b:\n    print(a)", "[行:2]关系错误"},
  });
}

// Programs whose run stops or reports: the message lines they give.
TEST(PyLanguage, ErrorsStopTheRunWithTheirMessage) {
  struct Case {
    const char* program;
    const char* message;  // the first message line
    const char* printed;  // printed before the error
  };
  const Case cases[] = {
      {"print(1)\nx = 5 / 0\nprint(2)", "[行:2]ZeroDivisionError:除数不能为0", "1\n"},
      {"x = 5 % 0", "[行:1]ZeroDivisionError:除数不能为0", ""},
      {"print(y)", "[行:1]变量y不存在", ""},
      {"foo(1)", "[行:1]函数foo不存在", ""},
      {"x = 'a' + 1", "[行:1]运算错误:文字不能和int相加", ""},
      {"a = [1, 2]\nb = a[::0]", "[行:2]切片的步长不能为0", ""},
      {"def f(n):\n    return f(n + 1)\nf(0)", "[行:2]RecursionError:函数调用层次太深(超过400层)", ""},
      {"def f(a):\n    return a\nf(1, 2)", "[行:3]函数f参数不对", ""},
      {"if 'a' < 1:\n    pass", "[行:1]关系错误", ""},
      {"x = [1][3]", "[行:1]下标超出范围", ""},
      {"d = {'a': 1}\nx = d['b']", "[行:2]字典没有键'b'", ""},
      {"x = int('abc')", "[行:1]int参数不是整数:'abc'", ""},
      {"print(1\nprint(2)", "[行:1]缺少\")\"(在print附近)", ""},
      {"if x > 1\n    print(2)", "[行:1]缺少\":\"号", ""},
      {"raise ValueError('bad')", "[行:1]ValueError:bad", ""},
      {"try:\n    x = 1 / 0\nexcept KeyError:\n    pass\nprint('no')", "[行:2]ZeroDivisionError:除数不能为0", ""},
      {"print(1)\nif 1:\n    break\nprint(2)", "[行:3]break错误", "1\n"},
      {"continue", "[行:1]continue错误", ""},
      // A compound statement without an indented line is refused before the
      // run starts, as Python does: an empty loop would never give a turn.
      {"while True:", "[行:1]缺少缩进的语句", ""},
      {"print(1)\nwhile True:\n    # nothing yet\n", "[行:2]缺少缩进的语句", ""},
      {"for i in range(10**9):\nprint(i)", "[行:1]缺少缩进的语句", ""},
      {"def f():\nf()", "[行:1]缺少缩进的语句", ""},
      {"if 1:\n    pass\nelse:\nprint(2)", "[行:3]缺少缩进的语句", ""},
      // Repetitions that would take the machine's memory.
      {"x = [0] * 10**9", "[行:1]MemoryError:重复的结果太大(超过16777216)", ""},
      {"x = 'a' * 2000000000", "[行:1]MemoryError:重复的结果太大(超过16777216)", ""},
      {"x = 3 * 'ab' * 9000000", "[行:1]MemoryError:重复的结果太大(超过16777216)", ""},
      {"raise", "[行:1]raise语句没有异常", ""},
      {"def f():\n    nonlocal q\n    q = 1\nf()", "[行:2]nonlocal的变量q不在外层函数里", ""},
      {"x = 1\nprint(x.__name__)", "[行:2]int没有属性__name__", ""},
      {"print('it\\'s)", "[行:1]字符串没有结尾", ""},
  };
  for (const Case& c : cases) {
    const pytest::Run r = RunPy(platform::Utf8ToGbk(c.program));
    EXPECT_FALSE(r.finished) << c.program;
    ASSERT_FALSE(r.messages.Empty()) << c.program;
    EXPECT_EQ(platform::GbkToUtf8(r.messages[0]), c.message) << c.program;
    EXPECT_EQ(r.printed, c.printed) << c.program;
  }
}

// A break or continue with no loop around it ends only its own call; one
// inside a loop of the function's caller does not reach that loop.
TEST(PyLanguage, AStrayBreakEndsItsCallOnly) {
  const pytest::Run r = RunPy(
      "def f(x):\n    if x:\n        continue\n    print('f', x)\n"
      "for i in range(3):\n    f(i)\n    print(i)\n");
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.printed, "f 0\n0\n1\n2\n");
  ASSERT_EQ(r.messages.Count(), 2);
  EXPECT_EQ(platform::GbkToUtf8(r.messages[0]), "[行:3]continue错误");
}

TEST(PyLanguage, LoopGuardAsksAndNoLetsTheRunGoOn) {
  TPro_p p;
  const pytest::Run r = RunPy(p, "i = 0\nwhile i < 60000:\n    i = i + 1\n    j = i\nprint(i)");
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.printed, "60000\n");
  EXPECT_EQ(p.GuardQuestions(), 1);  // more than 100000 statements
}

TEST(PyLanguage, PrintLinesKeepTheLastThirty) {
  const pytest::Run r = RunPy("for i in range(31):\n    print(i)\nprint('a', end='')\nprint('b')");
  EXPECT_EQ(r.printed, "30\nab\n");
}

}  // namespace
}  // namespace hlxk
