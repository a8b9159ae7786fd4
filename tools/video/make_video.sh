#!/usr/bin/env bash
# Makes the start-up clip assets/video/intro.webm: a 4-second title card of
# soft shapes (sky, a meadow, a sun rising, a ball hopping across), drawn with
# ffmpeg's own generators, so that no font or picture outside this repository
# is needed. VP8 in WebM, 640x360 at 25 frames per second, well under 300 KB.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/../../assets/video/intro.webm}"
mkdir -p "$(dirname "$out")"
d=4
ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i "color=c=0x86CDF2:s=640x360:r=25:d=$d" \
  -f lavfi -i "color=c=0x7BC86C:s=640x110:r=25:d=$d" \
  -f lavfi -i "color=c=0xFFCF45:s=90x90:r=25:d=$d" \
  -f lavfi -i "color=c=0xF0605A:s=56x56:r=25:d=$d" \
  -filter_complex "\
[2]format=yuva420p,geq=lum='p(X,Y)':cb='p(X,Y)':cr='p(X,Y)':a='if(lt(hypot(X-45,Y-45),44),255,0)'[sun];\
[3]format=yuva420p,geq=lum='p(X,Y)':cb='p(X,Y)':cr='p(X,Y)':a='if(lt(hypot(X-28,Y-28),27),255,0)'[ball];\
[0][1]overlay=0:250[meadow];\
[meadow][sun]overlay=x=500:y='200-t*35'[sky];\
[sky][ball]overlay=x='30+t*140':y='194-90*abs(sin(t*3.2))',fade=t=in:st=0:d=0.5,fade=t=out:st=3.5:d=0.5[v]" \
  -map "[v]" -t "$d" -c:v libvpx -b:v 300k -pix_fmt yuv420p -an "$out"
echo "wrote $out ($(stat -c %s "$out") bytes)"
