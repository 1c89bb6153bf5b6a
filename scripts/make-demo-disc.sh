#!/usr/bin/env bash
# make-demo-disc.sh OUTDIR
#
# Makes the Lumora demo movie disc in OUTDIR (emptied first; refused when OUTDIR holds files but
# no LUMO.INI). The player plays it by default and tests use it as a fixture, so it shows every
# feature of the disc description and of the subtitle files. Needs
# ffmpeg/ffprobe (with libmp3lame and drawtext) and the fonts-liberation2 (or DejaVu) fonts.
# Prints nothing but errors; takes a few seconds.
#
# Files (names on disk; the description writes "\" in directories and "lumo_cd1.avi" in lower
# case, which the player finds case-insensitively):
#   LUMO.INI                    the description, CR LF line ends
#   MOVIE/LUMO_CD1.AVI          main movie CD 1: 612 frames (movie frames 0-611)
#   MOVIE/LUMO_CD2.AVI          main movie CD 2: 538 frames (movie frames 612-1149)
#                               both MPEG-4 + MP3 (ENG: 220 Hz tone, 880 Hz beep every second),
#                               480x270, 25 fps; burnt in: "CD n  frame f  hh:mm:ss.mmm", the movie
#                               frame and time, chapter number and title on a colour per chapter,
#                               and a position bar with chapter ticks (yellow) and the CD change (red)
#   MOVIE/SPECIALS/MAKINGOF.AVI special 1: test pattern, 150 frames, 523 Hz
#   MOVIE/SPECIALS/TESTCARD.AVI special 2: SMPTE bars, 125 frames, 1 kHz
#                               (special files are found in the [MOVIE] directory, hence MOVIE/)
#   AUDIO/german_cd1.mp3 german_cd2.mp3   language 1 GER: 440 Hz, beep every second
#   AUDIO/french_cd1.wav french_cd2.wav   language 2 FRE: 660 Hz, beep every second (WAV)
#                               each as long as its CD part
#   SUBS/english.sub            subtitle 1 ENG, native frame format (format 0), movie frames
#   SUBS/deutsch.sub            subtitle 2 GER, format 0, times written 25 frames early, Offset=25
#                               both: 8 cues within the movie, "|" line breaks, the default style
#                               line {DEFAULT}{}{C:$00FFFF}{Y:b} (yellow, bold), style codes
#                               {y:i} {y:u} {c:$FFFFFF} {P:0}, a dialog cue (DialogString=-) and a
#                               cue without end time (MaxDisplayDuration=4); no Format= entry, the
#                               player recognises format 0 from the first file
#   MENU/MENU.AVI               the menu video, 275 frames, 480x270, MPEG-4, no sound
#   MENU/music.mp3              menu audio for still pages (8 s chord, loops)
#   MENU/languages.jpg subtitles.jpg specials.jpg credits.jpg   still pages, 480x270
#   extras/english.srt deutsch.srt   the same subtitles in SubRip (format 2); deutsch.srt one
#                               second early again, corrected by Offset=1000 (milliseconds)
#   extras/SRT.LUM              a copy of LUMO.INI (Title and ID with "SRT") that uses the SubRip
#                               files (Format=2), directories "..\MOVIE\" and "."; a separate
#                               description because a disc reads all its subtitles in one format
#
# Chapters (movie frames; frame numbers run on over both CDs, CD1FRAMES = 612):
#   1 0 Opening   2 150 The red room   3 325 Green fields   4 488 Blue hour (runs on into CD 2)
#   5 700 Yellow light (CD 2 frame 88)   6 930 Finale (CD 2 frame 318)
#
# Menu video frames (a small "menu frame n" is burnt into its top right corner):
#   0-49 intro, 50-149 main page, 150-199 chapters 1-3 (buttons from 160),
#   200-249 chapters 4-6 (buttons from 210), 250-274 "Enjoy the show" transition
#
# Pages ([MENU] StartPage=1 MenuPage=2 ChaptersPage=3 SpecialsPage=7; "a#b p#q" = Action/Parameter):
#   1 intro: video 0-49, no loop, no selections (a transition: a click skips it), JumpAtEnd=+1
#   2 main menu: video 50-149 looping, rows, DefaultSelection=1; selections (Area):
#       1 Play movie 60,78-420,110 -> 1 8 (the transition page, which starts the movie)
#       2 Chapters 60,120-230,152 -> 1 3     3 Languages 250,120-420,152 -> 1 5
#       4 Subtitles 60,162-230,194 -> 1 6    5 Specials 250,162-420,194 -> 1 7
#       6 Resume movie 60,204-230,236 -> 8 (action 8: back to where the movie was left)
#       7 About this disc 250,204-420,236 -> 4#1 "14 Welcome to the|Lumora demo disc"#9
#       (selections 3-5 are CopyFrom=2 with a new Area and Parameter)
#   3 chapters 1-3: video 150-199, no loop (stays on its last frame), ProhibitSelectionBefore=160;
#       1-3 chapter buttons 20,66-160,180 / 170,66-310,180 / 320,66-460,180 -> 3 1 / 3 2 / 3 3,
#       4 Menu 170,198-310,234 -> 1 2, 5 Next 320,198-460,234 -> 1 +1
#   4 chapters 4-6: CopyFrom=3, video 200-249, ProhibitSelectionBefore=210; the chapter buttons
#       get parameters 4, 5, 6; selection 5 becomes Previous 20,198-160,234 -> 1 -1
#   5 languages (still languages.jpg, rows, DefaultSelection=0):
#       1 English 40,70-220,102 -> 6#1 0#2   2 German 40,112-220,144 -> 6#1 1#2
#       3 French 40,154-220,186 -> 6#1 2#2   4 Play in German 260,70-440,102 -> 6#2 1#
#       5 Play in French 260,112-440,144 -> 6#2 2#   6 Back 260,154-440,186 -> 1 2
#   6 subtitles (still subtitles.jpg, columns, DefaultSelection=-1):
#       1 Off 40,70-220,102 -> 7#1 0#2   2 English 40,112-220,144 -> 7#1 1#2
#       3 Deutsch 40,154-220,186 -> 7#1 2#2   4 Play with English 260,70-440,102 -> 7#2 1#
#       5 Play with Deutsch 260,112-440,144 -> 7#2 2#   6 Back 260,154-440,186 -> 1 -4
#   7 specials (still specials.jpg, PictureDuration=30, JumpAtEnd=2, DefaultSelection=2):
#       1 Making of 30,66-225,180 -> 5 1   2 Test card 255,66-450,180 -> 5 2
#       3 Back 165,198-315,234 -> 1 2
#   8 transition: video 250-274, no loop, ActionAtEnd=2# (starts the movie; it takes precedence
#       over the page's JumpAtEnd=-6)
#   9 credits (still credits.jpg, no selections, PictureDuration=6, JumpAtEnd=-7)
# Every menu picture and the menu video use the same 480x270 pixels as Size=480,270, so each Area
# is exactly the drawn button (left,top-right,bottom).
# shellcheck disable=SC2016 # single quotes in filter options and texts are meant literally
set -euo pipefail

die() {
  echo "make-demo-disc.sh: $*" >&2
  exit 1
}

if [ $# -ne 1 ] || [ -z "$1" ]; then die "usage: make-demo-disc.sh OUTDIR"; fi
out=$1
for tool in ffmpeg ffprobe; do
  command -v "$tool" >/dev/null 2>&1 || die "$tool not found; install ffmpeg (Debian package ffmpeg)"
done
[ ! -e "$out" ] || [ -d "$out" ] || die "$out exists and is not a directory"
if [ -d "$out" ] && [ -n "$(ls -A -- "$out")" ] && [ ! -f "$out/LUMO.INI" ]; then
  die "$out is not empty and holds no LUMO.INI; refusing to replace its contents"
fi

font_dir=/usr/share/fonts/truetype
if [ -f "$font_dir/liberation2/LiberationSans-Regular.ttf" ]; then
  font=$font_dir/liberation2/LiberationSans-Regular.ttf
  bold=$font_dir/liberation2/LiberationSans-Bold.ttf
elif [ -f "$font_dir/dejavu/DejaVuSans.ttf" ]; then
  font=$font_dir/dejavu/DejaVuSans.ttf
  bold=$font_dir/dejavu/DejaVuSans-Bold.ttf
else
  die "no font found; install fonts-liberation2"
fi
[ -f "$bold" ] || bold=$font

work=$(mktemp -d "${TMPDIR:-/tmp}/lumo-demo.XXXXXX")
pids=()
cleanup() {
  local p
  for p in ${pids[@]+"${pids[@]}"}; do kill "$p" 2>/dev/null || true; done
  rm -rf -- "$work"
}
trap cleanup EXIT
disc=$work/disc
mkdir -p "$disc/MOVIE/SPECIALS" "$disc/AUDIO" "$disc/SUBS" "$disc/MENU" "$disc/extras"

# ---------------------------------------------------------------------------------------------
# The disc's numbers: one table each, used for the media and for the description alike.

W=480 H=270 FPS=25
CD_FRAMES=(0 612 538) # [cd]
TOTAL=$((CD_FRAMES[1] + CD_FRAMES[2]))
CH_START=(0 150 325 488 700 930)
CH_TITLE=("Opening" "The red room" "Green fields" "Blue hour" "Yellow light" "Finale")
CH_COLOUR=(0x2B3A67 0x8B1A1A 0x1E6B2E 0x1F5FB0 0x8A7410 0x5E2A7E)
MENU_FRAMES=275
SPECIAL_FRAMES=(0 150 125)

# Menu selection areas (left,top-right,bottom in menu pixels) and labels; drawn and written from here.
declare -A area label
area[main.1]=60,78-420,110 label[main.1]="Play movie"
area[main.2]=60,120-230,152 label[main.2]="Chapters"
area[main.3]=250,120-420,152 label[main.3]="Languages"
area[main.4]=60,162-230,194 label[main.4]="Subtitles"
area[main.5]=250,162-420,194 label[main.5]="Specials"
area[main.6]=60,204-230,236 label[main.6]="Resume movie"
area[main.7]=250,204-420,236 label[main.7]="About this disc"
area[chap.1]=20,66-160,180
area[chap.2]=170,66-310,180
area[chap.3]=320,66-460,180
area[chap.prev]=20,198-160,234 label[chap.prev]="< Previous"
area[chap.menu]=170,198-310,234 label[chap.menu]="Menu"
area[chap.next]=320,198-460,234 label[chap.next]="Next >"
area[list.1]=40,70-220,102
area[list.2]=40,112-220,144
area[list.3]=40,154-220,186
area[list.4]=260,70-440,102
area[list.5]=260,112-440,144
area[list.6]=260,154-440,186
label[lang.1]="English (original)" label[lang.2]="German (440 Hz)" label[lang.3]="French (660 Hz)"
label[lang.4]="Play in German" label[lang.5]="Play in French" label[lang.6]="< Back"
label[subs.1]="Subtitles off" label[subs.2]="English" label[subs.3]="Deutsch"
label[subs.4]="Play with English" label[subs.5]="Play with Deutsch" label[subs.6]="< Back"
area[sp.1]=30,66-225,180 label[sp.1]="Making of"
area[sp.2]=255,66-450,180 label[sp.2]="Test card"
area[sp.3]=165,198-315,234 label[sp.3]="< Back"

# Subtitle cues in movie frames: start, end ("" = none), English text, German text.
CUE_START=(25 160 335 500 625 710 940 1060)
CUE_END=(125 310 470 605 690 "" 1040 1140)
# shellcheck disable=SC2034 # used by name
CUE_ENG=(
  "Welcome to the Lumora demo disc!|Subtitle 1: English, native frame format"
  "{y:i}Chapter 2 - the red room|{c:\$FFFFFF}(this second line is white)"
  "-Is this the green field?|-Yes. A new speaker, a new colour."
  "CD 1 ends at frame 611.|The movie goes on with CD 2."
  "Now on CD 2.|Movie frame 625 is CD 2 frame 13."
  "{y:u}A subtitle without an end time|(MaxDisplayDuration=4: it stays 4 seconds)"
  "{P:0}This subtitle stands|above the picture"
  "{y:bi}Thank you for watching!|{c:\$00FF00}Lumora demo disc"
)
# shellcheck disable=SC2034 # used by name
CUE_GER=(
  "Willkommen auf der Lumora-Demo-Disc!|Untertitel 2: Deutsch, eigenes Bildformat"
  "{y:i}Kapitel 2 - das rote Zimmer|{c:\$FFFFFF}(diese zweite Zeile ist weiss)"
  "-Ist das die gruene Wiese?|-Ja. Ein neuer Sprecher, eine neue Farbe."
  "CD 1 endet mit Bild 611.|Der Film geht mit CD 2 weiter."
  "Jetzt auf CD 2.|Filmbild 625 ist Bild 13 von CD 2."
  "{y:u}Ein Untertitel ohne Endzeit|(MaxDisplayDuration=4: er bleibt 4 Sekunden)"
  "{P:0}Dieser Untertitel steht|ueber dem Bild"
  "{y:bi}Danke fuers Zuschauen!|{c:\$00FF00}Lumora-Demo-Disc"
)
GER_OFFSET=25 # frames; deutsch.sub is written this much early, Offset= puts it right

# ---------------------------------------------------------------------------------------------
# Helpers

ff() { ffmpeg -hide_banner -loglevel error -nostdin -y "$@"; }

# Start a command in the background; join waits for all of them and fails if one failed.
spawn() {
  "$@" &
  pids+=($!)
}
join() {
  local p failed=0
  for p in "${pids[@]}"; do wait "$p" || failed=1; done
  pids=()
  [ "$failed" -eq 0 ] || die "an ffmpeg run failed (see its message above)"
}

# Seconds of a number of frames at 25 fps, as "s.mmm", and milliseconds as SubRip "hh:mm:ss,mmm".
seconds() { printf '%d.%03d' $(($1 * 40 / 1000)) $(($1 * 40 % 1000)); }
srt_time() {
  local ms=$1
  printf '%02d:%02d:%02d,%03d' $((ms / 3600000)) $((ms / 60000 % 60)) $((ms / 1000 % 60)) $((ms % 1000))
}

# Filter chain builders: they append to $chain. Texts go through files, so they need no escaping;
# text_expansion=normal lets a text use drawtext's %{...} expansions.
chain="" ntext=0
text() { # FONT SIZE COLOUR X Y TEXT [MORE-OPTIONS]
  ntext=$((ntext + 1))
  printf '%s' "$6" >"$work/text$ntext.txt"
  chain+=",drawtext=fontfile=$1:textfile=$work/text$ntext.txt:expansion=${text_expansion:-none}"
  chain+=":fontsize=$2:fontcolor=$3:x='$4':y='$5'${7:+:$7}"
}
counter() { # like text, with %{...} expansions
  local text_expansion=normal
  text "$@"
}
box() { # X Y W H COLOUR [ENABLE]
  chain+=",drawbox=x=$1:y=$2:w=$3:h=$4:color=$5:t=fill${6:+:enable='$6'}"
}
button() { # AREA LABEL FILL [ENABLE] [FONTSIZE]: a filled box with a white frame, label centred
  local l t r b w h on=""
  [ -z "${4:-}" ] || on="enable='$4'"
  IFS=',-' read -r l t r b <<<"$1"
  w=$((r - l)) h=$((b - t))
  box "$l" "$t" "$w" "$h" "$3" "${4:-}"
  chain+=",drawbox=x=$l:y=$t:w=$w:h=$h:color=white:t=2${on:+:$on}"
  text "$bold" "${5:-17}" white "$l+($w-tw)/2" "$t+($h-ascent)/2" "$2" "$on"
}
area_box() { # AREA -> "l t w h"
  local l t r b
  IFS=',-' read -r l t r b <<<"$1"
  echo "$l $t $((r - l)) $((b - t))"
}

# -avoid_negative_ts disabled keeps frame n at time n / rate: by default the muxer shifts the
# picture behind the MP3 encoder's delay and leaves an empty index chunk at the start, so every
# frame would be read one later than it is (packet times 0, 2, 3, ...).
video_codec=(-c:v mpeg4 -vtag XVID -q:v 5 -g 50 -pix_fmt yuv420p -r "$FPS" -avoid_negative_ts disabled)
audio_codec=(-c:a libmp3lame -b:a 64k -ac 1 -ar 44100)

# ---------------------------------------------------------------------------------------------
# Main movie, one AVI per CD

make_cd() { # CD FILE
  local cd=$1 file=$2 first=0 count i s e a b on
  [ "$cd" -eq 1 ] || first=${CD_FRAMES[1]}
  count=${CD_FRAMES[$cd]}
  chain=""
  for i in "${!CH_START[@]}"; do
    s=${CH_START[$i]}
    e=$((i + 1 < ${#CH_START[@]} ? CH_START[i + 1] - 1 : TOTAL - 1))
    a=$((s > first ? s - first : 0))
    b=$((e < first + count - 1 ? e - first : count - 1))
    [ "$a" -le "$b" ] || continue
    on="between(n,$a,$b)"
    box 0 0 iw ih "${CH_COLOUR[$i]}" "$on"
    text "$bold" 48 white "(w-tw)/2" 92 "Chapter $((i + 1))" "enable='$on'"
    text "$font" 28 white "(w-tw)/2" 148 "${CH_TITLE[$i]}" "enable='$on'"
    if [ "$s" -lt "$first" ]; then
      text "$font" 15 white@0.8 "(w-tw)/2" 186 "(continued from CD 1)" "enable='$on'"
    else
      text "$font" 15 white@0.8 "(w-tw)/2" 186 "starts at movie frame $s" "enable='$on'"
    fi
  done
  text "$font" 13 white@0.7 "w-tw-8" 8 "Lumora demo movie"
  counter "$font" 20 white 8 8 "CD $cd  frame %{eif:n:d}  %{pts:hms}" \
    "box=1:boxcolor=black@0.6:boxborderw=4"
  counter "$font" 15 white 8 38 "movie frame %{eif:n+$first:d}  %{pts:hms:$(seconds "$first")}" \
    "box=1:boxcolor=black@0.6:boxborderw=3"
  local marks="" x
  for s in "${CH_START[@]}"; do
    x=$((s * W / TOTAL))
    marks+=",drawbox=x=$x:y=$((H - 18)):w=2:h=14:color=yellow:t=fill"
  done
  x=$((CD_FRAMES[1] * W / TOTAL))
  marks+=",drawbox=x=$((x - 1)):y=$((H - 22)):w=3:h=22:color=red:t=fill"
  local graph="color=c=black:s=${W}x${H}:r=$FPS${chain},drawbox=x=0:y=$((H - 12)):w=iw:h=6"
  graph+=":color=0x303030:t=fill[bg];color=c=white:s=${W}x6:r=${FPS}[bar];"
  graph+="[bg][bar]overlay=x='W*(n+$first+1)/$TOTAL-W':y=$((H - 12))${marks}[v]"
  spawn ff -f lavfi -i "sine=frequency=220:beep_factor=4:sample_rate=44100:duration=$(seconds "$count")" \
    -filter_complex "$graph" -map "[v]" -map 0:a -frames:v "$count" \
    "${video_codec[@]}" "${audio_codec[@]}" "$file"
}

make_cd 1 "$disc/MOVIE/LUMO_CD1.AVI"
make_cd 2 "$disc/MOVIE/LUMO_CD2.AVI"

# ---------------------------------------------------------------------------------------------
# Secondary languages: an audio file per CD, as long as the CD's part

for cd in 1 2; do
  d=$(seconds "${CD_FRAMES[$cd]}")
  spawn ff -f lavfi -i "sine=frequency=440:beep_factor=2:sample_rate=44100:duration=$d" \
    "${audio_codec[@]}" "$disc/AUDIO/german_cd$cd.mp3"
  spawn ff -f lavfi -i "sine=frequency=660:beep_factor=2:sample_rate=8000:duration=$d" \
    -c:a pcm_s16le "$disc/AUDIO/french_cd$cd.wav"
done

# ---------------------------------------------------------------------------------------------
# Special features

chain=""
text "$bold" 30 white "(w-tw)/2" 70 "SPECIAL 1" "box=1:boxcolor=black@0.6:boxborderw=6"
text "$font" 22 white "(w-tw)/2" 120 "Making of the demo disc" "box=1:boxcolor=black@0.6:boxborderw=5"
counter "$font" 18 white 8 8 "special 1  frame %{eif:n:d}  %{pts:hms}" "box=1:boxcolor=black@0.6:boxborderw=4"
spawn ff -f lavfi -i "sine=frequency=523.25:beep_factor=2:sample_rate=44100:duration=$(seconds "${SPECIAL_FRAMES[1]}")" \
  -filter_complex "testsrc=s=${W}x${H}:r=$FPS${chain}[v]" -map "[v]" -map 0:a \
  -frames:v "${SPECIAL_FRAMES[1]}" "${video_codec[@]}" "${audio_codec[@]}" "$disc/MOVIE/SPECIALS/MAKINGOF.AVI"

chain=""
text "$bold" 30 white "(w-tw)/2" 196 "SPECIAL 2  Test card" "box=1:boxcolor=black@0.7:boxborderw=6"
counter "$font" 18 white 8 8 "special 2  frame %{eif:n:d}  %{pts:hms}" "box=1:boxcolor=black@0.7:boxborderw=4"
spawn ff -f lavfi -i "sine=frequency=1000:sample_rate=44100:duration=$(seconds "${SPECIAL_FRAMES[2]}")" \
  -filter_complex "smptebars=s=${W}x${H}:r=$FPS${chain}[v]" -map "[v]" -map 0:a \
  -frames:v "${SPECIAL_FRAMES[2]}" "${video_codec[@]}" "${audio_codec[@]}" "$disc/MOVIE/SPECIALS/TESTCARD.AVI"

# ---------------------------------------------------------------------------------------------
# Menu video: all video pages in one file

page_label() { # TEXT [ENABLE]: small page name in the top left corner
  text "$font" 11 white@0.7 6 4 "$1" "${2:+enable='$2'}"
}

chain=""
on="between(n,0,49)" # page 1, intro
box 0 0 iw ih 0x101830 "$on"
text "$bold" 56 white "(w-tw)/2" 80 "LUMORA" "alpha='min(1,n/20)':enable='$on'"
text "$font" 24 0x9FC0FF "(w-tw)/2" 150 "demo disc" "alpha='min(1,max(0,(n-15)/20))':enable='$on'"
text "$font" 12 white@0.6 "(w-tw)/2" 225 "intro (a transition: a click skips it)" "enable='$on'"
page_label "page 1" "$on"

on="between(n,50,149)" # page 2, main menu
box 0 0 iw ih 0x1B2A4A "$on"
text "$bold" 28 white "(w-tw)/2" 12 "Lumora Demo Disc" "enable='$on'"
text "$font" 14 0x9FC0FF "(w-tw)/2" 48 "Main menu" "enable='$on'"
for i in 1 2 3 4 5 6 7; do
  fill=0x2E4A7A
  [ "$i" -ne 1 ] || fill=0x2E7A4A
  button "${area[main.$i]}" "${label[main.$i]}" "$fill" "$on"
done
text "$font" 12 0xC0D0FF "w-(n-50)*(w+tw)/100" 249 \
  "Mouse or cursor keys choose a button  -  the movie has 2 CDs, 6 chapters, 3 languages and 2 subtitles" \
  "enable='$on'"
page_label "page 2" "$on"

chapter_page() { # PAGE FIRST-FRAME FIRST-CHAPTER: a chapter page of 50 frames, buttons from frame 10
  local page=$1 f0=$2 c0=$3 k c l t w h on all="between(n,$2,$(($2 + 49)))"
  on="between(n,$(($2 + 10)),$(($2 + 49)))"
  box 0 0 iw ih 0x202020 "$all"
  text "$bold" 28 white "(w-tw)/2+max(0,$((f0 + 10))-n)*40" 16 "Chapters $c0 - $((c0 + 2))" "enable='$all'"
  for k in 1 2 3; do
    c=$((c0 + k - 2))
    read -r l t w h <<<"$(area_box "${area[chap.$k]}")"
    button "${area[chap.$k]}" "" "${CH_COLOUR[$c]}" "$on"
    text "$bold" 22 white "$l+($w-tw)/2" $((t + 14)) "Chapter $((c + 1))" "enable='$on'"
    text "$font" 15 white "$l+($w-tw)/2" $((t + 50)) "${CH_TITLE[$c]}" "enable='$on'"
    text "$font" 12 white@0.8 "$l+($w-tw)/2" $((t + 84)) "movie frame ${CH_START[$c]}" "enable='$on'"
  done
  if [ "$page" -eq 3 ]; then
    button "${area[chap.menu]}" "${label[chap.menu]}" 0x2E4A7A "$on"
    button "${area[chap.next]}" "${label[chap.next]}" 0x2E4A7A "$on"
  else
    button "${area[chap.prev]}" "${label[chap.prev]}" 0x2E4A7A "$on"
    button "${area[chap.menu]}" "${label[chap.menu]}" 0x2E4A7A "$on"
  fi
  page_label "page $page" "$all"
}
chapter_page 3 150 1
chapter_page 4 200 4

on="between(n,250,274)" # page 8, transition into the movie
box 0 0 iw ih black "$on"
text "$bold" 36 white "(w-tw)/2" 100 "Enjoy the show!" "alpha='min(1,(n-250)/10)':enable='$on'"
text "$font" 14 white@0.7 "(w-tw)/2" 150 "starting the movie ..." "enable='$on'"
page_label "page 8" "$on"

counter "$font" 11 white@0.7 "w-tw-6" 4 "menu frame %{eif:n:d}"
spawn ff -f lavfi -i "color=c=black:s=${W}x${H}:r=$FPS" -vf "${chain#,}" -frames:v "$MENU_FRAMES" \
  -an "${video_codec[@]}" "$disc/MENU/MENU.AVI"

# Menu audio for the still pages: a soft C major chord that swells every 2 seconds.
spawn ff -f lavfi -i "aevalsrc='(0.12*sin(2*PI*261.63*t)+0.10*sin(2*PI*329.63*t)+0.10*sin(2*PI*392*t))*(0.6+0.4*sin(PI*t))':s=44100:d=8" \
  "${audio_codec[@]}" "$disc/MENU/music.mp3"

# ---------------------------------------------------------------------------------------------
# Still pages (JPEG)

still() { # FILE BACKGROUND: renders $chain on a plain picture
  spawn ff -f lavfi -i "color=c=$2:s=${W}x${H}" -vf "${chain#,}" -frames:v 1 -q:v 3 "$1"
}

list_page() { # KIND TITLE HINT
  local i fill
  text "$bold" 26 white "(w-tw)/2" 16 "$2"
  for i in 1 2 3 4 5 6; do
    fill=0x2E4A7A
    [ "$i" -lt 4 ] || fill=0x2E7A4A
    [ "$i" -ne 6 ] || fill=0x505050
    button "${area[list.$i]}" "${label[$1.$i]}" "$fill" "" 15
  done
  text "$font" 12 0xC0D0FF "(w-tw)/2" 208 "$3"
}

chain=""
list_page lang "Audio language" "A language chosen here is used when the movie starts."
page_label "page 5"
still "$disc/MENU/languages.jpg" 0x243B2A

chain=""
list_page subs "Subtitles" "A subtitle chosen here is shown when the movie starts."
page_label "page 6"
still "$disc/MENU/subtitles.jpg" 0x3B2A24

chain=""
text "$bold" 26 white "(w-tw)/2" 16 "Special features"
read -r l t w h <<<"$(area_box "${area[sp.1]}")"
button "${area[sp.1]}" "" 0x556B2F
text "$bold" 20 white "$l+($w-tw)/2" $((t + 26)) "${label[sp.1]}"
text "$font" 13 white "$l+($w-tw)/2" $((t + 62)) "test pattern, 6 s"
read -r l t w h <<<"$(area_box "${area[sp.2]}")"
button "${area[sp.2]}" "" 0x000000
bars=(0xC0C0C0 0xC0C000 0x00C0C0 0x00C000 0xC000C0 0xC00000 0x0000C0)
for i in "${!bars[@]}"; do
  box $((l + 8 + i * (w - 16) / 7)) $((t + 8)) $(((w - 16) / 7 + 1)) 40 "${bars[$i]}"
done
text "$bold" 20 white "$l+($w-tw)/2" $((t + 58)) "${label[sp.2]}"
text "$font" 13 white "$l+($w-tw)/2" $((t + 86)) "colour bars, 1 kHz, 5 s"
button "${area[sp.3]}" "${label[sp.3]}" 0x505050
text "$font" 12 0xC0D0FF "(w-tw)/2" 243 "Back to the main menu by itself after 30 s"
page_label "page 7"
still "$disc/MENU/specials.jpg" 0x2A2440

chain=""
text "$bold" 26 white "(w-tw)/2" 16 "About this disc"
y=62
for line in "Lumora demo disc, made by scripts/make-demo-disc.sh" \
  "Movie: 2 CDs, $TOTAL frames at 25 fps, 6 chapters" \
  "Languages: English (220 Hz), German (440 Hz), French (660 Hz)" \
  "Subtitles: English, Deutsch (native frame format)" \
  "Specials: a making-of and a test card" \
  "Back to the main menu in 6 seconds"; do
  text "$font" 15 white "(w-tw)/2" "$y" "$line"
  y=$((y + 28))
done
page_label "page 9"
still "$disc/MENU/credits.jpg" 0x303030

# ---------------------------------------------------------------------------------------------
# Subtitles: native frame format (format 0) and SubRip (format 2), CR LF

native_subtitles() { # SHIFT TEXTS-ARRAY-NAME
  local -n texts=$2
  local i end
  printf '%s\r\n' '{DEFAULT}{}{C:$00FFFF}{Y:b}'
  for i in "${!CUE_START[@]}"; do
    end=${CUE_END[$i]}
    [ -z "$end" ] || end=$((end - $1))
    printf '{%d}{%s}%s\r\n' $((CUE_START[i] - $1)) "$end" "${texts[$i]}"
  done
}
subrip_subtitles() { # SHIFT-MS TEXTS-ARRAY-NAME; the native style codes are left out
  local -n texts=$2
  local i end body
  for i in "${!CUE_START[@]}"; do
    end=${CUE_END[$i]}
    # SubRip has no cue without an end: it gets the 4 s MaxDisplayDuration.
    [ -n "$end" ] || end=$((CUE_START[i] + 4 * FPS))
    [ "$i" -eq 0 ] || printf '\r\n'
    printf '%d\r\n%s --> %s\r\n' $((i + 1)) "$(srt_time $((CUE_START[i] * 40 - $1)))" \
      "$(srt_time $((end * 40 - $1)))"
    body=$(printf '%s' "${texts[$i]}" | sed -e 's/{[^}]*}//g')
    printf '%s\r\n' "${body//|/$'\r\n'}"
  done
}
native_subtitles 0 CUE_ENG >"$disc/SUBS/english.sub"
native_subtitles "$GER_OFFSET" CUE_GER >"$disc/SUBS/deutsch.sub"
subrip_subtitles 0 CUE_ENG >"$disc/extras/english.srt"
subrip_subtitles $((GER_OFFSET * 40)) CUE_GER >"$disc/extras/deutsch.srt"

# ---------------------------------------------------------------------------------------------
# Wait for the media and check the frame counts the description relies on

join
frames() {
  ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames \
    -of default=noprint_wrappers=1:nokey=1 "$1"
}
check_frames() { # FILE EXPECTED
  local n
  n=$(frames "$1")
  [ "$n" = "$2" ] || die "$1 has $n frames, expected $2"
}
check_frames "$disc/MOVIE/LUMO_CD1.AVI" "${CD_FRAMES[1]}"
check_frames "$disc/MOVIE/LUMO_CD2.AVI" "${CD_FRAMES[2]}"
check_frames "$disc/MENU/MENU.AVI" "$MENU_FRAMES"
check_frames "$disc/MOVIE/SPECIALS/MAKINGOF.AVI" "${SPECIAL_FRAMES[1]}"
check_frames "$disc/MOVIE/SPECIALS/TESTCARD.AVI" "${SPECIAL_FRAMES[2]}"

# ---------------------------------------------------------------------------------------------
# The description, written as the authoring tool writes it (mixed-case keys, page entries
# indented by four blanks, selection entries by eight), CR LF line ends.

description() { # VARIANT: lumo (LUMO.INI in the disc root) or srt (extras/SRT.LUM)
  local up="" i
  [ "$1" = lumo ] || up="..\\"
  L() { printf '%s\r\n' "$@"; }
  page() { L "" "[PAGE=$1]         ; $2"; }
  sel() { L "    [SELECTION=$1]         ; $2"; }
  L "[Lumora Ini File]"
  L "; Lumora demo disc, made by scripts/make-demo-disc.sh (its header describes the layout)."
  L "" "[MAIN]"
  if [ "$1" = lumo ]; then
    L "Title=Lumora Demo Disc" "ID=LumoraDemoDisc"
  else
    L "Title=Lumora Demo Disc (SubRip)" "ID=LumoraDemoDiscSRT"
  fi
  L "CDNumber=1            ; this is CD 1 of the movie" "Delay=1"

  L "" "[MOVIE]" "Directory=${up}MOVIE\\"
  L "AVIName=lumo_cd1.avi  ; on the disc LUMO_CD1.AVI: names are found in any letter case"
  L "AVI2Name=LUMO_CD2.AVI" "AVI3Name=" "CD1Frames=${CD_FRAMES[1]}" "CD2Frames=${CD_FRAMES[2]}"
  L "CD3Frames=             ; empty values are ignored: there is no CD 3"

  L "" "[CHAPTERS]" "; movie frames, running on over both CDs (CD 2 starts at ${CD_FRAMES[1]})"
  for i in "${!CH_START[@]}"; do L "$((i + 1))=${CH_START[$i]} ${CH_TITLE[$i]}"; done

  L "" "[SPECIALS]" "CD=1" "; files in the [MOVIE] directory"
  L "1=SPECIALS\\MAKINGOF.AVI Making of the demo disc" "2=SPECIALS\\TESTCARD.AVI Test card"

  L "" "[LANGUAGES]" "Directory=${up}AUDIO\\" "MultipleAudioAVI=0"
  L "Primary=ENG English (original sound)"
  L "1=GER German (440 Hz tone)" "File=german_cd1.mp3 german_cd2.mp3"
  L "2=FRE French (660 Hz tone)" "File=french_cd1.wav french_cd2.wav"

  L "" "[SUBTITLES]"
  if [ "$1" = lumo ]; then
    L "Directory=SUBS\\"
    L "; no Format= entry: the player finds format 0 from the first file's first line"
  else
    L "Directory=.            ; the SubRip files lie beside this description" "Format=2"
  fi
  L "DialogString=-" "Lines=2" "EstimateDisplayDuration=0" "MaxDisplayDuration=4"
  if [ "$1" = lumo ]; then
    L "1=ENG English" "File=english.sub"
    L "2=GER Deutsch" "File=deutsch.sub"
    L "Offset=$GER_OFFSET              ; frames: the file's times are written one second early"
  else
    L "1=ENG English" "File=english.srt"
    L "2=GER Deutsch" "File=deutsch.srt"
    L "Offset=$((GER_OFFSET * 40))            ; milliseconds: the file's times are one second early"
  fi
  L "Multiplier=100000"

  L "" "[MENU]" "; comes before the pages: PictureFile is resolved against the menu directory read so far"
  L "Directory=${up}MENU\\" "AVIName=MENU.AVI" "AudioName=music.mp3" "Size=$W,$H"
  L "StartPage=1" "MenuPage=2" "ChaptersPage=3" "SpecialsPage=7"

  page 1 "intro, a transition"
  L "    BackgroundMode=1" "    VideoLoop=0" "    VideoRange=0-49" "    JumpAtEnd=+1"
  L "    SelectionAvailable=0"

  page 2 "main menu"
  L "    BackgroundMode=1" "    VideoLoop=1" "    VideoRange=50-149" "    SelectionAvailable=1"
  L "    SelectionOrdering=1" "    DefaultSelection=1"
  sel 1 "${label[main.1]}: through the transition page 8"
  L "        Area=${area[main.1]}" "        Action=1" "        Parameter=8"
  sel 2 "${label[main.2]}"
  L "        Area=${area[main.2]}" "        Action=1" "        Parameter=3"
  for i in 3 4 5; do
    sel "$i" "${label[main.$i]}"
    L "        CopyFrom=2" "        Area=${area[main.$i]}" "        Parameter=$((i + 2))"
  done
  sel 6 "${label[main.6]}"
  L "        Area=${area[main.6]}" "        Action=8" "        Parameter="
  sel 7 "${label[main.7]}: a message, then the credits page"
  L "        Area=${area[main.7]}" "        Action=4#1" "        Parameter=14 Welcome to the|Lumora demo disc#9"

  page 3 "chapters 1 to 3"
  L "    BackgroundMode=1" "    VideoLoop=0" "    VideoRange=150-199" "    SelectionAvailable=1"
  L "    SelectionOrdering=1" "    DefaultSelection=1"
  L "    ProhibitSelectionBefore=160   ; the buttons appear at frame 160"
  sel 1 "chapter 1"
  L "        Area=${area[chap.1]}" "        Action=3" "        Parameter=1"
  sel 2 "chapter 2"
  L "        CopyFrom=1" "        Area=${area[chap.2]}" "        Parameter=2"
  sel 3 "chapter 3"
  L "        CopyFrom=1" "        Area=${area[chap.3]}" "        Parameter=3"
  sel 4 "${label[chap.menu]}"
  L "        Area=${area[chap.menu]}" "        Action=1" "        Parameter=2"
  sel 5 "${label[chap.next]}"
  L "        Area=${area[chap.next]}" "        Action=1" "        Parameter=+1"

  page 4 "chapters 4 to 6: a copy of page 3 with other chapters"
  L "    CopyFrom=3" "    VideoRange=200-249" "    ProhibitSelectionBefore=210"
  for i in 1 2 3; do
    sel "$i" "chapter $((i + 3))"
    L "        Parameter=$((i + 3))"
  done
  sel 5 "${label[chap.prev]}"
  L "        Area=${area[chap.prev]}" "        Parameter=-1"

  # Pages 5 and 6 list three choices for the next movie start (action, then back to the main
  # menu), two that start the movie with a choice, and a way back.
  choice_page() { # page title picture ordering default action key back
    local n=$1 action=$6 key=$7 i
    page "$n" "$2"
    L "    BackgroundMode=2" "    PictureFile=$3" "    SelectionAvailable=1"
    L "    SelectionOrdering=$4" "    DefaultSelection=$5"
    for i in 1 2 3; do
      sel "$i" "${label[$key.$i]}"
      L "        Area=${area[list.$i]}" "        Action=$action#1" "        Parameter=$((i - 1))#2"
    done
    for i in 4 5; do
      sel "$i" "${label[$key.$i]}"
      L "        Area=${area[list.$i]}" "        Action=$action#2" "        Parameter=$((i - 3))#"
    done
  }
  choice_page 5 "languages, a still picture" languages.jpg 1 0 6 lang
  sel 6 "${label[lang.6]}"
  L "        Area=${area[list.6]}" "        Action=1" "        Parameter=2"
  choice_page 6 "subtitles, a still picture" subtitles.jpg 2 -1 7 subs
  sel 6 "${label[subs.6]}: page 6 - 4 = 2"
  L "        Area=${area[list.6]}" "        Action=1" "        Parameter=-4"

  page 7 "special features, a still picture; back to the main menu after 30 s"
  L "    BackgroundMode=2" "    PictureFile=specials.jpg" "    PictureDuration=30" "    JumpAtEnd=2"
  L "    SelectionAvailable=1" "    SelectionOrdering=1" "    DefaultSelection=2"
  for i in 1 2; do
    sel "$i" "special $i: ${label[sp.$i]}"
    L "        Area=${area[sp.$i]}" "        Action=5" "        Parameter=$i"
  done
  sel 3 "${label[sp.3]}"
  L "        Area=${area[sp.3]}" "        Action=1" "        Parameter=2"

  page 8 "transition into the movie"
  L "    BackgroundMode=1" "    VideoLoop=0" "    VideoRange=250-274"
  L "    JumpAtEnd=-6          ; not used: ActionAtEnd takes precedence"
  L "    ActionAtEnd=2#" "    SelectionAvailable=0"

  page 9 "credits, a still picture shown for 6 s"
  L "    BackgroundMode=2" "    PictureFile=credits.jpg" "    PictureDuration=6" "    JumpAtEnd=-7"
  L "    SelectionAvailable=0"
}
description lumo >"$disc/LUMO.INI"
description srt >"$disc/extras/SRT.LUM"

# ---------------------------------------------------------------------------------------------
# Replace OUTDIR's contents

mkdir -p -- "$out"
find "$out" -mindepth 1 -delete
cp -R -- "$disc/." "$out/"
