#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops into content/audio/*.wav.

Every clip is made here from oscillators, filtered noise and envelopes (Python standard library
only), written as 16-bit mono 22050 Hz WAV. The output is the same on every run.

    python3 tools/make_audio.py [--out DIR]
"""

import argparse
import math
import os
import struct
import wave

RATE = 22050
TAU = 2.0 * math.pi


# ----------------------------------------------------------------------------------------------
# Building blocks


def frames(seconds):
    return max(1, int(round(seconds * RATE)))


class Lcg:
    """White noise from a fixed seed, so clips never change between runs."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def value(v, t):
    return v(t) if callable(v) else v


def decay(tau, attack=0.002):
    """Fast rise, then exponential fall with time constant tau."""
    return lambda t: t / attack if t < attack else math.exp(-(t - attack) / tau)


def adsr(attack, decay_s, sustain, release, hold):
    """Gate open for `hold` seconds, then released."""

    def env(t):
        if t < attack:
            level = t / attack
        elif t < attack + decay_s:
            level = 1.0 - (1.0 - sustain) * (t - attack) / decay_s
        else:
            level = sustain
        if t > hold:
            level *= max(0.0, 1.0 - (t - hold) / release)
        return level

    return env


def glide(f0, f1, seconds):
    """Exponential pitch slide from f0 to f1 over `seconds`, then held."""
    return lambda t: f0 * (f1 / f0) ** min(t / seconds, 1.0)


def tone(seconds, freq, shape="square", duty=0.5, env=None, vibrato=0.0, vib_rate=6.0, vib_delay=0.0):
    out = [0.0] * frames(seconds)
    phase = 0.0
    for i in range(len(out)):
        t = i / RATE
        f = value(freq, t)
        if vibrato and t >= vib_delay:
            f *= 1.0 + vibrato * math.sin(TAU * vib_rate * (t - vib_delay))
        phase = (phase + f / RATE) % 1.0
        if shape == "square":
            d = value(duty, t)
            v = (1.0 if phase < d else -1.0) + 1.0 - 2.0 * d  # a narrow pulse has no DC offset
        elif shape == "triangle":
            v = 4.0 * phase - 1.0 if phase < 0.5 else 3.0 - 4.0 * phase
        elif shape == "saw":
            v = 2.0 * phase - 1.0
        else:
            v = math.sin(TAU * phase)
        out[i] = v * (env(t) if env else 1.0)
    return out


def noise(seconds, env=None, seed=1, lowpass=None, highpass=None, hold=1):
    """Noise through an optional two-pole low-pass and one-pole high-pass. `hold` > 1 repeats
    each random value, which gives the grainy noise of old sound chips."""
    rng = Lcg(seed)
    out = [0.0] * frames(seconds)
    lp1 = lp2 = hp = 0.0
    v = 0.0
    for i in range(len(out)):
        t = i / RATE
        if i % hold == 0:
            v = rng.next()
        x = v
        if lowpass is not None:
            a = 1.0 - math.exp(-TAU * min(value(lowpass, t), RATE * 0.45) / RATE)
            lp1 += a * (x - lp1)
            lp2 += a * (lp1 - lp2)
            x = lp2
        if highpass is not None:
            a = 1.0 - math.exp(-TAU * value(highpass, t) / RATE)
            hp += a * (x - hp)
            x -= hp
        out[i] = x * (env(t) if env else 1.0)
    return out


def add(dst, src, at=0.0, gain=1.0, wrap=False):
    """Mixes src into dst from `at` seconds; grows dst, or wraps round it for a loop."""
    start = int(round(at * RATE))
    for i, v in enumerate(src):
        j = start + i
        if j >= len(dst):
            if wrap:
                j %= len(dst)
            else:
                dst.extend([0.0] * (j - len(dst) + 1))
        dst[j] += v * gain
    return dst


def mix(*parts):
    """parts: (samples, at_seconds, gain) tuples."""
    out = [0.0]
    for samples, at, gain in parts:
        add(out, samples, at, gain)
    return out


def normalise(samples, peak):
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


def finish(samples, peak=0.89, fade=0.008):
    """Effect clips: loudness to `peak` and a short fade so no clip ends on a click."""
    out = normalise(samples, peak)
    n = min(len(out), frames(fade))
    for i in range(n):
        out[len(out) - 1 - i] *= i / n
    return out


def write_wav(path, samples):
    data = struct.pack("<%dh" % len(samples), *(max(-32767, min(32767, int(round(v * 32767)))) for v in samples))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data)


# ----------------------------------------------------------------------------------------------
# Recurring sounds


def explosion(seconds, seed, brightness=3000.0, thump=70.0, grain=1):
    body = noise(seconds, decay(seconds * 0.28, 0.004), seed, lowpass=glide(brightness, 150.0, seconds * 0.8), hold=grain)
    boom = tone(seconds * 0.6, glide(thump, thump * 0.4, seconds * 0.5), "sine", env=decay(seconds * 0.2, 0.003))
    crack = noise(0.05, decay(0.012, 0.001), seed + 7, highpass=2500.0)
    return mix((body, 0.0, 1.0), (boom, 0.0, 0.9), (crack, 0.0, 0.5))


def gunshot(seconds, seed, brightness, thump, grain=1, ring=0.0):
    blast = noise(seconds, decay(seconds * 0.22, 0.001), seed, lowpass=glide(brightness, 400.0, seconds * 0.7), hold=grain)
    punch = tone(seconds * 0.5, glide(thump, thump * 0.5, seconds * 0.3), "sine", env=decay(seconds * 0.15, 0.001))
    parts = [(blast, 0.0, 1.0), (punch, 0.0, 0.8)]
    if ring:
        parts.append((tone(seconds, ring, "square", 0.3, decay(seconds * 0.2)), 0.0, 0.12))
    return mix(*parts)


def arpeggio(freqs, step, note_seconds, shape="square", duty=0.25, tau=0.12, gain=1.0):
    return mix(*((tone(note_seconds, f, shape, duty, decay(tau, 0.003)), i * step, gain) for i, f in enumerate(freqs)))


def sparkle(seconds, seed, count=8, low=2000.0, high=5000.0):
    rng = Lcg(seed)
    parts = []
    for i in range(count):
        f = low + (high - low) * (rng.next() * 0.5 + 0.5)
        parts.append((tone(0.12, f, "sine", env=decay(0.03, 0.001)), seconds * i / count, 0.5))
    return mix(*parts)


NOTE_INDEX = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6,
              "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}


def midi(name):
    pitch, octave = name[:-1], int(name[-1])
    return 12 * (octave + 1) + NOTE_INDEX[pitch]


def hz(note):
    m = midi(note) if isinstance(note, str) else note
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


# ----------------------------------------------------------------------------------------------
# Sound effects: one function per clip, named after the clip field it serves.


def button_click():
    blip = tone(0.06, glide(1900.0, 1100.0, 0.03), "square", 0.5, decay(0.012, 0.001))
    tick = noise(0.01, decay(0.003, 0.0005), 3, highpass=3000.0)
    return mix((blip, 0.0, 0.7), (tick, 0.0, 0.5))


def sfx_game_win():
    run = arpeggio([hz(n) for n in ("C5", "E5", "G5", "C6", "E6")], 0.1, 0.3, duty=0.25, tau=0.15)
    chord = [(tone(1.3, hz(n), "square", 0.25, adsr(0.01, 0.2, 0.5, 0.6, 0.6), vibrato=0.006, vib_delay=0.2), 0.5, 0.35)
             for n in ("C6", "E6", "G6")]
    bass = tone(1.3, hz("C3"), "triangle", env=adsr(0.01, 0.3, 0.6, 0.6, 0.6))
    return mix((run, 0.0, 0.8), *chord, (bass, 0.5, 0.7))


def sfx_game_lose():
    parts = []
    for i, n in enumerate(("G4", "F#4", "F4")):
        f = hz(n)
        parts.append((tone(0.4, glide(f, f * 0.94, 0.4), "square", 0.5, adsr(0.01, 0.1, 0.7, 0.1, 0.3)), i * 0.4, 0.5))
    f = hz("E4")
    parts.append((tone(0.9, glide(f, f * 0.9, 0.9), "square", 0.5, adsr(0.01, 0.2, 0.6, 0.5, 0.4), vibrato=0.02, vib_rate=5.0), 1.2, 0.5))
    parts.append((tone(1.6, hz("E2"), "triangle", env=adsr(0.02, 0.4, 0.5, 0.8, 0.8)), 0.4, 0.6))
    return mix(*parts)


def sfx_drone():
    rotor = tone(0.6, glide(140.0, 190.0, 0.5), "saw", env=adsr(0.05, 0.1, 0.8, 0.2, 0.4), vibrato=0.08, vib_rate=38.0)
    hiss = noise(0.6, adsr(0.05, 0.1, 0.6, 0.2, 0.4), 11, lowpass=1800.0, highpass=400.0)
    return mix((rotor, 0.0, 0.5), (hiss, 0.0, 0.6))


def sfx_exp():
    return mix((tone(0.05, 1568.0, "square", 0.25, decay(0.02, 0.001)), 0.0, 0.6),
               (tone(0.08, 2093.0, "square", 0.25, decay(0.03, 0.001)), 0.04, 0.6))


def sfx_chose_skill():
    sweep = tone(0.25, glide(400.0, 1600.0, 0.25), "square", 0.125, decay(0.12, 0.005))
    chime = arpeggio([hz(n) for n in ("A5", "C#6", "E6")], 0.05, 0.2, "triangle", tau=0.08)
    return mix((sweep, 0.0, 0.35), (chime, 0.1, 0.8))


def sfx_sellect_skill():
    return arpeggio([hz("E6"), hz("B6")], 0.07, 0.22, "square", 0.25, tau=0.07)


def sfx_gate_open():
    rumble = noise(1.0, adsr(0.1, 0.2, 0.7, 0.4, 0.6), 21, lowpass=500.0, hold=4)
    motor = tone(1.0, glide(70.0, 120.0, 0.8), "square", 0.3, adsr(0.1, 0.2, 0.6, 0.4, 0.6))
    clank = noise(0.12, decay(0.03, 0.001), 22, lowpass=4000.0, highpass=800.0)
    return mix((rumble, 0.0, 0.8), (motor, 0.0, 0.25), (clank, 0.85, 0.8))


def sfx_boss_die():
    first = explosion(1.0, 31, 2500.0, 60.0, grain=2)
    second = explosion(1.2, 32, 1800.0, 45.0, grain=3)
    groan = tone(1.4, glide(220.0, 40.0, 1.4), "saw", env=adsr(0.02, 0.3, 0.6, 0.6, 0.8))
    return mix((first, 0.0, 1.0), (second, 0.35, 0.9), (groan, 0.0, 0.25))


def sfx_enemy_die():
    squelch = tone(0.3, glide(600.0, 80.0, 0.25), "square", 0.5, decay(0.09, 0.002))
    splat = noise(0.2, decay(0.05, 0.001), 41, lowpass=2500.0)
    return mix((squelch, 0.0, 0.5), (splat, 0.0, 0.7))


def sfx_enemy_scream():
    f = lambda t: 300.0 + 250.0 * math.sin(math.pi * min(t / 0.55, 1.0))
    voice = tone(0.6, f, "saw", env=adsr(0.03, 0.1, 0.8, 0.25, 0.35), vibrato=0.05, vib_rate=24.0)
    rasp = noise(0.6, adsr(0.03, 0.1, 0.6, 0.25, 0.35), 51, lowpass=3000.0, highpass=600.0)
    return mix((voice, 0.0, 0.6), (rasp, 0.0, 0.4))


def sfx_throw_grenade():
    cutoff = lambda t: 500.0 + 3500.0 * math.sin(math.pi * min(t / 0.3, 1.0))
    whoosh = noise(0.3, lambda t: math.sin(math.pi * min(t / 0.3, 1.0)), 61, lowpass=cutoff, highpass=300.0)
    pin = tone(0.04, 2800.0, "square", 0.5, decay(0.01, 0.001))
    return mix((pin, 0.0, 0.3), (whoosh, 0.02, 1.0))


def sfx_grenade_explosion():
    return explosion(1.0, 71, 3200.0, 70.0)


def sfx_molotov():
    smash = noise(0.15, decay(0.04, 0.001), 81, highpass=3000.0)
    fire = noise(0.8, adsr(0.08, 0.2, 0.6, 0.4, 0.4), 82, lowpass=glide(3000.0, 700.0, 0.8), hold=2)
    crackle = mix(*((noise(0.02, decay(0.005, 0.001), 83 + i, highpass=2000.0), 0.1 + 0.07 * i, 0.5) for i in range(9)))
    return mix((smash, 0.0, 0.8), (fire, 0.03, 1.0), (crackle, 0.0, 0.6))


def sfx_broke_molotov():
    shatter = noise(0.4, decay(0.08, 0.001), 91, highpass=2500.0)
    return mix((shatter, 0.0, 0.9), (sparkle(0.35, 92, 10, 3000.0, 6500.0), 0.0, 0.5))


def sfx_radar():
    ping = tone(0.6, 1000.0, "sine", env=decay(0.12, 0.002))
    sweep = tone(0.25, glide(300.0, 1000.0, 0.25), "triangle", env=decay(0.1, 0.01))
    return mix((sweep, 0.0, 0.3), (ping, 0.05, 0.9), (ping, 0.3, 0.35), (ping, 0.5, 0.15))


def sfx_boss():
    parts = []
    for i in range(4):
        f = 440.0 if i % 2 == 0 else 330.0
        parts.append((tone(0.48, f, "square", 0.5, adsr(0.01, 0.05, 0.8, 0.05, 0.42)), i * 0.5, 0.35))
    drone = tone(2.1, 55.0, "saw", env=adsr(0.2, 0.5, 0.7, 0.6, 1.5))
    drum = tone(0.3, glide(120.0, 40.0, 0.2), "sine", env=decay(0.1, 0.002))
    parts += [(drone, 0.0, 0.35)] + [(drum, i * 0.5, 0.8) for i in range(4)]
    return mix(*parts)


def sfx_open_box():
    thunk = tone(0.15, glide(220.0, 110.0, 0.1), "triangle", env=decay(0.04, 0.001))
    knock = noise(0.06, decay(0.015, 0.001), 101, lowpass=1500.0)
    return mix((thunk, 0.0, 0.8), (knock, 0.0, 0.6), (sparkle(0.3, 102, 6), 0.08, 0.5))


def hurt(low, high, seed):
    grunt = tone(0.28, glide(high, low, 0.2), "square", 0.4, adsr(0.005, 0.06, 0.5, 0.15, 0.12), vibrato=0.04, vib_rate=30.0)
    hit = noise(0.08, decay(0.02, 0.001), seed, lowpass=3000.0)
    return mix((hit, 0.0, 0.8), (grunt, 0.0, 0.5))


def sfx_player_hurt():
    return hurt(110.0, 210.0, 111)


def sfx_player_girl_hurt():
    return hurt(330.0, 560.0, 121)


def sfx_merge():
    rise = tone(0.45, glide(300.0, 1200.0, 0.4), "square", lambda t: 0.1 + 0.4 * min(t / 0.45, 1.0), adsr(0.02, 0.1, 0.7, 0.15, 0.3))
    chime = arpeggio([hz(n) for n in ("C6", "E6", "G6", "C7")], 0.05, 0.25, "triangle", tau=0.1)
    return mix((rise, 0.0, 0.35), (chime, 0.3, 0.8))


def sfx_open_chest():
    creak = tone(0.45, glide(180.0, 320.0, 0.45), "saw", env=adsr(0.05, 0.1, 0.5, 0.1, 0.35), vibrato=0.15, vib_rate=17.0)
    fanfare = arpeggio([hz(n) for n in ("G5", "C6", "E6", "G6")], 0.07, 0.35, "square", 0.25, tau=0.12)
    return mix((creak, 0.0, 0.3), (fanfare, 0.35, 0.7), (sparkle(0.4, 132, 8), 0.45, 0.5))


def sfx_placing_mine():
    clack = noise(0.03, decay(0.008, 0.001), 141, lowpass=5000.0, highpass=1000.0)
    beep = tone(0.05, 1500.0, "square", 0.5, decay(0.03, 0.001))
    return mix((clack, 0.0, 0.8), (beep, 0.06, 0.4), (beep, 0.14, 0.4))


def sfx_mine_exploded():
    return explosion(0.9, 151, 2600.0, 55.0, grain=2)


def sfx_evo_upgraded():
    rise = tone(0.5, glide(200.0, 1600.0, 0.5), "square", 0.25, adsr(0.01, 0.1, 0.8, 0.1, 0.45))
    run = arpeggio([hz(n) for n in ("C5", "G5", "C6", "E6", "G6", "C7")], 0.06, 0.4, "square", 0.125, tau=0.15)
    glow = tone(0.7, hz("C6"), "triangle", env=adsr(0.05, 0.2, 0.6, 0.4, 0.3), vibrato=0.01)
    return mix((rise, 0.0, 0.3), (run, 0.35, 0.6), (glow, 0.7, 0.5))


def sfx_lightning_exploded():
    rng = Lcg(161)
    parts = [(tone(0.3, glide(3000.0, 200.0, 0.3), "square", 0.5, decay(0.08, 0.001)), 0.0, 0.3)]
    t = 0.0
    for i in range(12):
        parts.append((noise(0.03, decay(0.008, 0.0005), 162 + i, highpass=1500.0), t, 0.6 + 0.4 * rng.next()))
        t += 0.02 + 0.03 * (rng.next() * 0.5 + 0.5)
    parts.append((noise(0.3, decay(0.08, 0.002), 180, lowpass=1500.0, hold=3), 0.0, 0.6))
    return mix(*parts)


def sfx_rocket_launch():
    whoosh = noise(0.7, adsr(0.03, 0.1, 0.8, 0.4, 0.3), 191, lowpass=glide(800.0, 5000.0, 0.6), highpass=200.0)
    ignite = noise(0.1, decay(0.03, 0.001), 192, lowpass=2000.0)
    return mix((ignite, 0.0, 0.8), (whoosh, 0.02, 1.0))


def sfx_rocket_exploded():
    return explosion(0.9, 201, 4000.0, 80.0)


def sfx_drone_s_shoot():
    return tone(0.12, glide(1800.0, 400.0, 0.1), "square", 0.5, decay(0.035, 0.001))


def sfx_bullet_drone_s_exploded():
    pop = noise(0.25, decay(0.05, 0.001), 211, lowpass=glide(5000.0, 500.0, 0.2))
    return mix((pop, 0.0, 1.0), (tone(0.1, glide(300.0, 120.0, 0.08), "sine", env=decay(0.03)), 0.0, 0.6))


# One shot clip per gun, in WeaponID order (ScarL, M4A1, Shotgun, Gatling, Infinity).
def gun_shoot_scar_l():
    return gunshot(0.22, 221, 4500.0, 110.0)


def gun_shoot_m4a1():
    return gunshot(0.18, 222, 6500.0, 140.0)


def gun_shoot_shotgun():
    return gunshot(0.45, 223, 2800.0, 70.0, grain=2)


def gun_shoot_gatling():
    return gunshot(0.1, 224, 5500.0, 160.0)


def gun_shoot_infinity():
    zap = tone(0.2, glide(2400.0, 500.0, 0.15), "square", 0.3, decay(0.05, 0.001))
    return mix((zap, 0.0, 0.5), (gunshot(0.15, 225, 5000.0, 180.0), 0.0, 0.5))


EFFECTS = [button_click, sfx_game_win, sfx_game_lose, sfx_drone, sfx_exp, sfx_chose_skill, sfx_sellect_skill,
           sfx_gate_open, sfx_boss_die, sfx_enemy_die, sfx_enemy_scream, sfx_throw_grenade,
           sfx_grenade_explosion, sfx_molotov, sfx_broke_molotov, sfx_radar, sfx_boss, sfx_open_box,
           sfx_player_hurt, sfx_player_girl_hurt, sfx_merge, sfx_open_chest, sfx_placing_mine,
           sfx_mine_exploded, sfx_evo_upgraded, sfx_lightning_exploded, sfx_rocket_launch,
           sfx_rocket_exploded, sfx_drone_s_shoot, sfx_bullet_drone_s_exploded, gun_shoot_scar_l,
           gun_shoot_m4a1, gun_shoot_shotgun, gun_shoot_gatling, gun_shoot_infinity]


# ----------------------------------------------------------------------------------------------
# Music: loops of sixteen steps per bar. Notes that ring past the end wrap round to the start,
# so the loop point cannot be heard.

STEPS_PER_BAR = 16


def eighths(line):
    """A bar written in eighth notes, stretched to sixteenth steps."""
    out = []
    for token in line.split():
        out += [token, "-" if token != "." else "."]
    return out


def notes_of(tokens):
    """Tokens: a note name starts a note, '-' holds it, '.' rests. Yields (step, note, steps)."""
    found = []
    for step, token in enumerate(tokens):
        if token == "-":
            if found and found[-1][0] + found[-1][2] == step:
                found[-1][2] += 1
        elif token != ".":
            found.append([step, token, 1])
    return found


CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7)}


def chord(symbol, octave):
    root = symbol[:2] if len(symbol) > 1 and symbol[1] in "#b" else symbol[:1]
    shape = CHORD_SHAPES[symbol[len(root):]]
    base = midi(root + str(octave))
    return [base + s for s in shape]


def lead(freq, seconds, duty):
    return tone(seconds + 0.08, freq, "square", duty, adsr(0.005, 0.08, 0.6, 0.08, seconds), vibrato=0.006, vib_delay=0.15)


def bass(freq, seconds):
    return tone(seconds + 0.02, freq, "triangle", env=adsr(0.003, 0.05, 0.8, 0.02, seconds))


def arp_note(freq, seconds):
    return tone(seconds, freq, "square", 0.125, decay(0.05, 0.002))


def kick():
    return tone(0.2, glide(160.0, 45.0, 0.12), "sine", env=decay(0.08, 0.001))


def snare(seed):
    return mix((noise(0.15, decay(0.05, 0.001), seed, highpass=1200.0), 0.0, 0.8),
               (tone(0.08, 190.0, "triangle", env=decay(0.03, 0.001)), 0.0, 0.5))


def hat(seed):
    return noise(0.05, decay(0.012, 0.0005), seed, highpass=6000.0)


def crash(seed):
    return noise(0.9, decay(0.3, 0.002), seed, highpass=3000.0)


def song(bpm, chords, melody, drums, bass_line, duty=0.5, lead_gain=0.3, arp_gain=0.1, peak=0.8):
    """chords: a symbol per bar; melody: sixteen tokens per bar; drums: sixteen per bar of
    k(ick) s(nare) h(at) c(rash) or '.'; bass_line: sixteen per bar of R(oot), O(ctave up), F(ifth),
    '-' (hold) or '.' (rest)."""
    step = 60.0 / bpm / 4.0
    total = len(chords) * STEPS_PER_BAR
    out = [0.0] * frames(total * step)

    melody_tokens = [t for bar in melody for t in bar]
    for start, note, steps in notes_of(melody_tokens):
        add(out, lead(hz(note), steps * step, duty), start * step, lead_gain, wrap=True)

    drum_sounds = {"k": (kick(), 0.7), "s": (snare(301), 0.4), "h": (hat(302), 0.15), "c": (crash(303), 0.25)}
    for bar in range(len(chords)):
        root, third, fifth = chord(chords[bar], 2)
        pitches = {"R": root, "O": root + 12, "F": fifth}
        arp = chord(chords[bar], 4) + [chord(chords[bar], 5)[0]]
        bar_start = bar * STEPS_PER_BAR * step
        for start, degree, steps in notes_of(bass_line):
            add(out, bass(hz(pitches[degree]), (steps - 0.1) * step), bar_start + start * step, 0.45, wrap=True)
        for i in range(STEPS_PER_BAR):
            at = bar_start + i * step
            add(out, arp_note(hz(arp[i % 4]), step), at, arp_gain, wrap=True)
            for hit in drums[bar % len(drums)][i]:
                if hit in drum_sounds:
                    sound, gain = drum_sounds[hit]
                    add(out, sound, at, gain, wrap=True)
    return normalise(out, peak)


def music_home():
    return song(
        100, ["C", "Am", "F", "G"],
        [eighths("E5 - G5 - C6 - B5 A5"), eighths("G5 - E5 - A5 - - G5"),
         eighths("F5 - A5 - C6 - A5 G5"), eighths("D5 G5 B5 - D6 - B5 G5")],
        [list("k...h...s...h...")],
        list("R-------O---R---"), duty=0.25, lead_gain=0.28, arp_gain=0.08)


def music_stage1_4():
    return song(
        150, ["Am", "F", "G", "Em", "F", "E"],
        [eighths("A4 - C5 E5 A5 - G5 E5"), eighths("F5 - E5 C5 A4 - C5 -"),
         eighths("D5 - G5 - B4 D5 G5 -"), eighths("E5 - G5 - B5 - A5 G5"),
         eighths("A5 - F5 - C6 - A5 F5"), eighths("G#5 - E5 - B4 - G#4 -")],
        [list("k.h.s.h.k.khs.hh")],
        list("R.O.R.O.R.O.R.F."))


def music_stage2_3():
    return song(
        160, ["Dm", "Bb", "F", "C", "Gm", "A"],
        [eighths("D5 - F5 A5 - F5 E5 D5"), eighths("F5 - D5 - Bb4 - D5 F5"),
         eighths("A5 - G5 F5 - C5 F5 A5"), eighths("G5 - E5 - C5 - E5 G5"),
         eighths("Bb5 - A5 G5 - D5 G5 Bb5"), eighths("A5 - E5 - C#5 - E5 -")],
        [list("k.hks.h.k.hks.hh")],
        list("R.RO.RO.R.RO.RF."), duty=0.25)


def music_game_boss():
    return song(
        170, ["Em", "Em", "C", "C", "D", "B"],
        [eighths("E5 - - - G5 - F#5 -"), eighths("E5 - B4 - C5 - D5 -"),
         eighths("E5 - - - G5 - A5 -"), eighths("G5 - E5 - C5 - E5 -"),
         eighths("F#5 - - - A5 - D6 -"), eighths("D#5 - F#5 - B5 - A5 -")],
        [list("c.h.s.hkk.h.s.hs"), list("k.h.s.hkk.h.shss")],
        list("RRORRRORRRORRFOR"), duty=0.25, lead_gain=0.26, arp_gain=0.09)


MUSIC = [music_home, music_stage1_4, music_stage2_3, music_game_boss]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(root, "content", "audio"), help="output folder")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    total = 0
    for make in EFFECTS + MUSIC:
        samples = make()
        samples = samples if make in MUSIC else finish(samples)
        path = os.path.join(args.out, make.__name__ + ".wav")
        write_wav(path, samples)
        total += os.path.getsize(path)
        print("%-32s %6.2f s" % (make.__name__ + ".wav", len(samples) / RATE))
    print("total %.2f MB in %s" % (total / 1e6, args.out))


if __name__ == "__main__":
    main()
