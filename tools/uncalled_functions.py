#!/usr/bin/env python3
# Lists the functions declared in headers that nothing in the program calls:
# every occurrence of the name in the sources (tests, bench and fuzz left
# out) is one of its own declarations or definitions.  Usage:
#   tools/uncalled_functions.py [checkout]
# Names are matched as words, so an overload or a same-named method of
# another class hides an uncalled one; overrides and constructors are left
# out.  Prints <header>:<line>, scope, name and whether a test uses it.
import collections, json, os, re, subprocess, sys
os.chdir(sys.argv[1] if len(sys.argv) > 1 else '.')
files = subprocess.run(['git', 'ls-files', '*.h', '*.cpp'], capture_output=True, text=True).stdout.split()
src = [f for f in files if not f.startswith(('tests/', 'fuzz/', 'bench/'))]
out = subprocess.run(['ctags', '--output-format=json', '--fields=+neKSZ', '--c++-kinds=pf', '--language-force=C++', '-f', '-'] + src,
                     capture_output=True, text=True).stdout
tags = collections.defaultdict(list)
for line in out.splitlines():
    try: t = json.loads(line)
    except Exception: continue
    tags[t['name']].append(t)
word = re.compile(r'[A-Za-z_][A-Za-z0-9_]*')
count = collections.Counter(); testuse = collections.Counter()
for f in files:
    s = open(f, encoding='utf-8', errors='replace').read()
    s = re.sub(r'//[^\n]*', '', s)
    c = collections.Counter(word.findall(s))
    if f in src: count.update(c)
    else: testuse.update(c)
for name, ts in sorted(tags.items()):
    if name.startswith(('operator', '~')): continue
    if not any(t['path'].endswith('.h') for t in ts): continue
    if any('override' in t.get('pattern', '') for t in ts): continue
    if any(t.get('scope', '').split('::')[-1] == name for t in ts): continue
    # Lambdas and locals come back from ctags with an anonymous scope.
    if name.startswith('__anon'): continue
    uses = count[name] - len(ts)
    if uses <= 0:
        h = next(t for t in ts if t['path'].endswith('.h'))
        print(f"{h['path']}:{h.get('line')}\t{h.get('scope','')}\t{name}\t{'tested' if testuse[name] else 'untested'}")
