#!/usr/bin/env bash
# chinesecheckers-cli as an outsider meets it: generated command lines (every
# command and option, good and bad values, repeats, both --opt=value forms,
# stray words) with generated standard input (good positions, damaged ones,
# long lines, binary bytes, records files), and standard output a pipe, a
# full disk or a closed stream. Every run must end by itself with status 0, 1
# or 2 and no sanitizer report; a failure (1 or 2) must say why on standard
# error; a full or closed standard output must never end in success when
# there was something to write. Run the tool of a sanitized build to have
# AddressSanitizer and UndefinedBehaviorSanitizer watch.
#   cli_generated_test.sh CLI [--runs N | --seconds S] [--seed K]
# CTest runs a short, fixed set; longer runs take --seconds, and a finding
# names the seed and run that replays it.
set -u
cli=${1:?usage: $0 CLI [--runs N | --seconds S] [--seed K]}
shift
. "$(dirname "$0")/checks.sh"

python3 - "$cli" "$work" "$@" <<'PY' || fail "the generated runs found faults (above)"
import os, random, re, subprocess, sys, time

cli, work = os.path.abspath(sys.argv[1]), sys.argv[2]
args = sys.argv[3:]
runs, seconds, seed = 150, None, 1
while args:
    flag, value = args[0], args[1]
    args = args[2:]
    if flag == "--runs": runs = int(value)
    elif flag == "--seconds": seconds, runs = float(value), None
    elif flag == "--seed": seed = int(value)
    else: sys.exit("unknown option " + flag)

rng = random.Random(seed)
env = dict(os.environ)
env.setdefault("ASAN_OPTIONS", "abort_on_error=1:detect_leaks=1")
env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")

help_text = subprocess.run([cli, "best", "--help"], capture_output=True, text=True, env=env).stdout
initial = re.search(r"echo 'o ([0rco]{289})'", help_text).group(1)
holes = [i for i, c in enumerate(initial) if c != "0"]

def random_board():
    cells = list(re.sub("[or]", "c", initial))
    picked = rng.sample(holes, 20)
    for i in picked[:10]: cells[i] = "o"
    for i in picked[10:]: cells[i] = "r"
    return "".join(cells)

def damaged(line):
    kind = rng.randrange(10)
    b = bytearray(line.encode())
    if kind == 0: return bytes(b[: rng.randrange(len(b))])
    if kind == 1: return bytes(b + b"c" * rng.randrange(1, 800))
    if kind == 2:
        b[rng.randrange(len(b))] = rng.randrange(256); return bytes(b)
    if kind == 3:
        i = rng.randrange(len(b)); return bytes(b[:i] + "é".encode() + b[i + 1:])
    if kind == 4: return bytes(b) + b"\r"
    if kind == 5: return b"x" * rng.choice([1023, 1024, 1025, 5000, 200000])
    if kind == 6: return bytes(rng.randrange(256) for _ in range(rng.randrange(400)))
    if kind == 7: return bytes(b).replace(b"o", b"r", rng.randrange(1, 4))
    if kind == 8: return b""
    return bytes(b[:2]) + b" " + bytes(b[2:])

def positions():
    lines = []
    for _ in range(rng.randrange(0, 5)):
        line = rng.choice("or") + " " + (initial if rng.random() < 0.3 else random_board())
        lines.append(damaged(line) if rng.random() < 0.4 else line.encode())
    data = b"\n".join(lines) + (b"\n" if rng.random() < 0.8 else b"")
    if rng.random() < 0.03: data += b"\0" * rng.randrange(1, 3000000)
    return data

numbers = ["0", "1", "2", "3", "-1", "00", "010", "7", "8", "9", "100", "100000", "100001", "1024",
           "1025", "4294967295", "4294967296", "2147483648", "99999999999999999999", "", "x", "3x", " 3",
           "0x10", "1e3", "2.5", "+2", "-0", "٣", "3 ", "\t1"]
def number(small):
    return rng.choice(small) if rng.random() < 0.6 else rng.choice(numbers)

def player():
    if rng.random() < 0.75:
        p = "H%d" % rng.choice([1, 2, 3, 4, 5, 6])
        if rng.random() < 0.7: p += ":%s" % rng.choice(["1", "2", "1", "0", "9", "x", "", "-1", "01"])
        for opt in ["noopt", "nosort", "nobest", "fast", "sort"]:
            if rng.random() < 0.15: p += "," + opt
        return p.lower() if rng.random() < 0.05 else p
    return rng.choice(["", "H", "Q4", "H4:3,", ",", "H4::3", "H7", "h4:1", "H4:1,nosort,nosort", "é", "H4:1 "])

def rules():
    return rng.choice(["classic", "tournament", "Tournament", "strict", "", "classic,tournament"])

light = ["1", "2"]
commands = {
    "best": [("--player", lambda: player()), ("--heuristic", lambda: number(["1", "2", "3", "4"])),
             ("--plies", lambda: number(light)), ("--no-optmovegen", None), ("--no-sortmoves", None),
             ("--no-bestmovefirst", None), ("--rules", lambda: rules())],
    "match": [("--p1", lambda: player()), ("--p2", lambda: player()), ("--games", lambda: number(["1", "2", "3"])),
              ("--max-moves", lambda: number(["5", "20", "60"])), ("--random-opening", lambda: number(["0", "2", "4"])),
              ("--seed", lambda: number(["1", "9", "4294967295"])), ("--jobs", lambda: number(["1", "2", "3"])),
              ("--json", None), ("--csv", lambda: rng.choice(FILES)), ("--records", lambda: rng.choice(FILES)),
              ("--first-game", lambda: number(["1", "2", "5"])), ("--openings", lambda: rng.choice(["", "suite", "random", "x"])),
              ("--sprt", lambda: rng.choice(["0,10,0.05,0.05", "0,5,0.05", "5,0,0.05,0.05", "0,50,0.2,0.2", "a,b,c,d", ""]))],
    "summary": [("FILE", lambda: rng.choice(FILES)), ("--json", None),
                ("--sprt", lambda: rng.choice(["0,10,0.05,0.05", "0,5", ""]))],
    "openings": [("--count", lambda: number(["1", "2"])), ("--plies", lambda: number(["1", "2", "4"])),
                 ("--seed", lambda: number(["1", "2"])), ("--max-moves", lambda: number(["10", "30"])),
                 ("--candidates", lambda: number(["1", "2", "3"])), ("--judges", lambda: rng.choice(["H1", "H2:1", "H2:1,H3:1", "H9", ""]))],
    "bench": [("--player", lambda: player()), ("--plies", lambda: number(light)), ("--heuristic", lambda: number(["1", "2", "3", "4"])),
              ("--rules", lambda: rules())],
    # Its input here holds no go: only answers to malformed commands.
    "ccp": [("--player", lambda: player())],
}
FILES = [os.path.join(work, "records.jsonl"), os.path.join(work, "damaged.jsonl"), os.path.join(work, "out.csv"),
         "/dev/full", "/nonexistent/x", work, "", "-", os.path.join(work, "é file")]

# Records of a real match to read back, and a damaged copy.
subprocess.run([cli, "match", "--p1", "H2:1", "--p2", "H1", "--games", "2", "--max-moves", "30",
                "--records", FILES[0]], capture_output=True, env=env)
with open(FILES[0], "rb") as f: good = f.read()
with open(FILES[1], "wb") as f: f.write(good[: len(good) // 2] + b"\xff{" + good[len(good) // 2 :])

def heavy(argv):
    # Deep or long runs that would only measure patience under the sanitizers.
    text = " ".join(argv)
    return re.search(r"(plies[ =]|:)(0*[3-9]|[1-9]\d+)\b", text) or re.search(r"--(games|count|candidates)[ =]0*([4-9]|[1-9]\d+)\b", text) \
        or re.search(r"--max-moves[ =]0*([1-9]\d{2,})", text) or (argv[:1] == ["openings"] and "--max-moves" not in text) \
        or (argv[:1] == ["match"] and "--max-moves" not in text) or (argv[:1] == ["bench"] and "--plies" not in text and "--player" not in text)

def command_line():
    r = rng.random()
    if r < 0.03: return rng.choice([[], ["--help"], ["--version"], ["-h"], ["help"], ["--bogus"], ["bestt"]])
    name = rng.choice(list(commands))
    argv = [name]
    for opt, value in rng.sample(commands[name], rng.randrange(0, len(commands[name]) + 1)) * (2 if rng.random() < 0.1 else 1):
        if opt == "FILE": argv.append(value()); continue
        if value is None: argv.append(opt); continue
        v = value()
        if rng.random() < 0.3: argv.append(opt + "=" + v)
        elif rng.random() < 0.03: argv.append(opt)
        else: argv += [opt, v]
    if name == "match" and rng.random() < 0.9:
        for side in ["--p1", "--p2"]:
            if side not in " ".join(argv): argv += [side, rng.choice(["H1", "H2:1", "H3:1"])]
        if "--max-moves" not in " ".join(argv): argv += ["--max-moves", "40"]
    if name == "best" and rng.random() < 0.7 and "--player" not in " ".join(argv) and "--heuristic" not in " ".join(argv):
        argv += ["--player", rng.choice(["H1", "H2:1", "H4:2", "H5:1,nosort"])]
    if name == "openings":
        for opt, value in [("--max-moves", "20"), ("--candidates", "2"), ("--judges", "H1,H2:1")]:
            if opt not in " ".join(argv): argv += [opt, value]
    if name == "bench" and "--plies" not in " ".join(argv) and "--player" not in " ".join(argv): argv += ["--plies", "1"]
    if rng.random() < 0.05: argv.insert(rng.randrange(len(argv) + 1), rng.choice(["extra", "--", "-x", "--help", "--version", "é"]))
    if rng.random() < 0.1: argv.append("--help")
    return argv

sanitizer = re.compile(r"AddressSanitizer|LeakSanitizer|runtime error:|UndefinedBehaviorSanitizer")
start = time.monotonic()
findings, shapes, outcomes, done, executed, slowest = [], set(), set(), 0, 0, []
while (runs is not None and done < runs) or (seconds is not None and time.monotonic() - start < seconds):
    run = done
    done += 1
    argv = command_line()
    if heavy(argv):
        continue
    executed += 1
    stdin = positions() if argv[:1] == ["best"] or rng.random() < 0.2 else b""
    mode = rng.choices(["pipe", "full", "closed"], [8, 1, 1])[0]
    out = {"pipe": subprocess.PIPE, "full": open("/dev/full", "wb"), "closed": subprocess.DEVNULL}[mode]
    extra = {}
    if mode == "closed":
        extra["pass_fds"] = ()
        extra["preexec_fn"] = lambda: os.close(1)
    began = time.monotonic()
    try:
        p = subprocess.run([cli] + argv, input=stdin, stdout=out, stderr=subprocess.PIPE, env=env,
                           timeout=300, cwd=work, **extra)
        rc, err, stdout = p.returncode, p.stderr.decode(errors="replace"), p.stdout or b""
    except subprocess.TimeoutExpired:
        rc, err, stdout = "timeout", "", b""
    finally:
        if mode == "full": out.close()
    slowest = sorted(slowest + [(time.monotonic() - began, " ".join(argv))])[-3:]
    shapes.add((argv[0] if argv else "", tuple(sorted(a.split("=")[0] for a in argv[1:] if a.startswith("-"))), mode))
    message = re.sub(r"[0-9]+", "N", err.splitlines()[0])[:80] if err else ""
    outcomes.add((argv[0] if argv else "", rc, message))
    problem = None
    if rc == "timeout": problem = "did not end within 300 s"
    elif rc < 0: problem = "killed by signal %d" % -rc
    elif rc not in (0, 1, 2): problem = "exit status %d" % rc
    elif sanitizer.search(err): problem = "sanitizer report"
    elif rc != 0 and not err.strip(): problem = "status %d without a word on standard error" % rc
    elif rc == 2 and "chinesecheckers-cli" not in err: problem = "status 2 without naming the tool"
    elif rc == 0 and mode != "pipe" and ("--help" in argv or "--version" in argv or argv[:1] == ["bench"]):
        problem = "success though standard output (%s) could not be written" % mode
    if problem:
        findings.append("seed %d run %d: %s: %s (stdout %s, %d bytes of input)\n%s" %
                        (seed, run, problem, " ".join(repr(a) for a in argv), mode, len(stdin), err[-3000:]))
        print("FINDING " + findings[-1], flush=True)

print("generated runs: %d command lines (%d run, the rest too heavy to run), %d distinct shapes, "
      "%d distinct outcomes, %d findings, %.0f s" %
      (done, executed, len(shapes), len(outcomes), len(findings), time.monotonic() - start))
for seconds_taken, line in reversed(slowest):
    print("  slow: %.1f s: %s" % (seconds_taken, line[:200]))
sys.exit(1 if findings else 0)
PY

finish
