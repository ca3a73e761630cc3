# Builds res/ from the sources under assets/ with ondavel-assetc: one command per output group, each depending on
# the sources it read, so that editing one SVG rebuilds one atlas.

set(ONDAVEL_ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(ONDAVEL_RES ${PROJECT_BINARY_DIR}/res)
set(assets_work ${PROJECT_BINARY_DIR}/assets)
set(assetc $<TARGET_FILE:ondavel-assetc>)
set(asset_outputs)

# Art: one command per manifest. Its depfile names every SVG it read; its catalogue lists the frames it made.
file(GLOB_RECURSE art_manifests CONFIGURE_DEPENDS ${ONDAVEL_ASSETS}/art/*/manifest.xml)
set(art_catalogues)
foreach(manifest IN LISTS art_manifests)
    file(RELATIVE_PATH id ${ONDAVEL_ASSETS}/art ${manifest})
    get_filename_component(id ${id} DIRECTORY)
    string(REPLACE "/" "." id ${id})
    set(stamp ${assets_work}/art/${id}.stamp)
    set(catalogue ${assets_work}/art/${id}.frames)
    add_custom_command(
        OUTPUT ${stamp}
        BYPRODUCTS ${catalogue}
        COMMAND ${assetc} art ${manifest} --palettes ${ONDAVEL_ASSETS}/art/palettes.xml --res ${ONDAVEL_RES}
                --catalogue ${catalogue} --stamp ${stamp} --depfile ${stamp}.d
        DEPENDS ondavel-assetc ${manifest} ${ONDAVEL_ASSETS}/art/palettes.xml
        DEPFILE ${stamp}.d
        COMMENT "Drawing art/${id}"
        VERBATIM)
    list(APPEND asset_outputs ${stamp})
    list(APPEND art_catalogues ${catalogue})
endforeach()

# A step that reads one source and writes one resource: ondavel_asset(OUTPUT SOURCE ARGUMENTS...).
function(ondavel_asset output source)
    add_custom_command(
        OUTPUT ${ONDAVEL_RES}/${output}
        COMMAND ${assetc} ${ARGN}
        DEPENDS ondavel-assetc ${source}
        COMMENT "Building ${output}"
        VERBATIM)
    set(asset_outputs ${asset_outputs} ${ONDAVEL_RES}/${output} PARENT_SCOPE)
endfunction()

# Config tables, texts (lang_*.json) and the settings (global.json, which goes to the top of res/).
file(GLOB configs CONFIGURE_DEPENDS ${ONDAVEL_ASSETS}/config/*.json)
foreach(config IN LISTS configs)
    get_filename_component(file ${config} NAME)
    if(file STREQUAL "global.json")
        ondavel_asset(global.json ${config} settings ${config} --out ${ONDAVEL_RES}/global.json)
    elseif(file MATCHES "^lang_")
        ondavel_asset(config/${file} ${config} texts ${config} --out ${ONDAVEL_RES}/config/${file})
    else()
        ondavel_asset(config/${file} ${config} table ${config} --out ${ONDAVEL_RES}/config/${file})
    endif()
endforeach()

# Particles (checked as JSON) and shaders, copied.
file(GLOB particles CONFIGURE_DEPENDS ${ONDAVEL_ASSETS}/particles/*)
foreach(particle IN LISTS particles)
    get_filename_component(file ${particle} NAME)
    ondavel_asset(particle/${file} ${particle} copy ${particle} --json --out ${ONDAVEL_RES}/particle/${file})
endforeach()
file(GLOB shaders CONFIGURE_DEPENDS ${ONDAVEL_ASSETS}/shaders/*)
foreach(shader IN LISTS shaders)
    get_filename_component(file ${shader} NAME)
    ondavel_asset(shader/${file} ${shader} copy ${shader} --out ${ONDAVEL_RES}/shader/${file})
endforeach()

# Skeletons and their atlas files (JSON, checked), copied below res/anim/: skeletons/effect/x.skel is anim/effect/x.skel.
file(GLOB_RECURSE skeletons CONFIGURE_DEPENDS ${ONDAVEL_ASSETS}/skeletons/*.skel ${ONDAVEL_ASSETS}/skeletons/*.atlas)
foreach(skeleton IN LISTS skeletons)
    file(RELATIVE_PATH file ${ONDAVEL_ASSETS}/skeletons ${skeleton})
    ondavel_asset(anim/${file} ${skeleton} copy ${skeleton} --json --out ${ONDAVEL_RES}/anim/${file})
endforeach()

# The sensitive-word list and other plain data, copied to res/misc/.
file(GLOB miscs CONFIGURE_DEPENDS ${ONDAVEL_ASSETS}/misc/*)
foreach(misc IN LISTS miscs)
    get_filename_component(file ${misc} NAME)
    ondavel_asset(misc/${file} ${misc} copy ${misc} --out ${ONDAVEL_RES}/misc/${file})
endforeach()

# Play scripts (the developer script of F9), copied to the top of res/.
file(GLOB scripts CONFIGURE_DEPENDS ${ONDAVEL_ASSETS}/scripts/*.drive)
foreach(script IN LISTS scripts)
    get_filename_component(file ${script} NAME)
    ondavel_asset(${file} ${script} copy ${script} --out ${ONDAVEL_RES}/${file})
endforeach()

# The installed version of the downloadable content until a hot update installs another, at the top of res/.
ondavel_asset(version.manifest ${ONDAVEL_ASSETS}/version.manifest copy ${ONDAVEL_ASSETS}/version.manifest --json
              --out ${ONDAVEL_RES}/version.manifest)

# Sounds: each recipe makes an mp3 for the desktops, an ogg for Android and an m4a for iOS.
file(GLOB sounds CONFIGURE_DEPENDS ${ONDAVEL_ASSETS}/sounds/*.sound)
foreach(recipe IN LISTS sounds)
    get_filename_component(name ${recipe} NAME_WE)
    set(outputs ${ONDAVEL_RES}/sound/win32/${name}.mp3 ${ONDAVEL_RES}/sound/android/${name}.ogg
                ${ONDAVEL_RES}/sound/ios/${name}.m4a)
    set(out_arguments)
    foreach(output IN LISTS outputs)
        list(APPEND out_arguments --out ${output})
    endforeach()
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND ${assetc} sound ${recipe} ${out_arguments} --work ${assets_work}/sound/${name}
        DEPENDS ondavel-assetc ${recipe}
        COMMENT "Synthesising sound/${name}"
        VERBATIM)
    list(APPEND asset_outputs ${outputs})
endforeach()

# The application font: face 2 (Simplified Chinese, bold) of the system's collection, and our notice of its licence.
set(ONDAVEL_FONT /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc CACHE FILEPATH "The collection the UI font comes from")
ondavel_asset(ui/ccyt.ttf ${ONDAVEL_FONT} font ${ONDAVEL_FONT} --face 2 --out ${ONDAVEL_RES}/ui/ccyt.ttf)
ondavel_asset(ui/ccyt.LICENSE ${ONDAVEL_ASSETS}/fonts/ccyt.LICENSE
              copy ${ONDAVEL_ASSETS}/fonts/ccyt.LICENSE --out ${ONDAVEL_RES}/ui/ccyt.LICENSE)
# The licence's own full text travels with the font: the SIL stanza of the font package's copyright file.
set(ONDAVEL_FONT_COPYRIGHT /usr/share/doc/fonts-noto-cjk/copyright CACHE FILEPATH "The font package's copyright file")
if(EXISTS ${ONDAVEL_FONT_COPYRIGHT})
    add_custom_command(
        OUTPUT ${ONDAVEL_RES}/ui/ccyt.OFL.txt
        COMMAND awk "/^License: SIL-1.1$/ { getline l; if (l ~ /^ /) { on = 1; print l }; next } on && /^ / { print; next } on { exit }" ${ONDAVEL_FONT_COPYRIGHT}
                | sed -e "s/^ \\.$//" -e "s/^ //" > ${ONDAVEL_RES}/ui/ccyt.OFL.txt
        DEPENDS ${ONDAVEL_FONT_COPYRIGHT}
        COMMENT "Building ui/ccyt.OFL.txt"
        VERBATIM)
    list(APPEND asset_outputs ${ONDAVEL_RES}/ui/ccyt.OFL.txt)
endif()

# Layouts: each checks its frames against the art catalogues and its text keys against the Chinese text table.
set(layout_styles ${ONDAVEL_ASSETS}/layouts/styles.xml)
set(layout_texts ${ONDAVEL_ASSETS}/config/lang_cn.json)
file(GLOB_RECURSE layouts CONFIGURE_DEPENDS ${ONDAVEL_ASSETS}/layouts/*.xml)
list(REMOVE_ITEM layouts ${layout_styles})
set(frame_arguments)
foreach(catalogue IN LISTS art_catalogues)
    list(APPEND frame_arguments --frames ${catalogue})
endforeach()
foreach(layout IN LISTS layouts)
    file(RELATIVE_PATH name ${ONDAVEL_ASSETS}/layouts ${layout})
    string(REGEX REPLACE "\\.xml$" "" name ${name})
    add_custom_command(
        OUTPUT ${ONDAVEL_RES}/ui/${name}.csb
        COMMAND ${assetc} layout ${layout} --name ${name} --styles ${layout_styles} --texts ${layout_texts}
                ${frame_arguments} --out ${ONDAVEL_RES}/ui/${name}.csb
        DEPENDS ondavel-assetc ${layout} ${layout_styles} ${layout_texts} ${art_catalogues}
        COMMENT "Compiling ui/${name}.csb"
        VERBATIM)
    list(APPEND asset_outputs ${ONDAVEL_RES}/ui/${name}.csb)
endforeach()

# The frame index: which atlas holds each frame (the engine loads an atlas when one of its frames is first asked for)
# and the scale of each folder of single images.
add_custom_command(
    OUTPUT ${ONDAVEL_RES}/frames.json
    COMMAND ${assetc} index ${art_catalogues} --out ${ONDAVEL_RES}/frames.json
    DEPENDS ondavel-assetc ${art_catalogues}
    COMMENT "Indexing the frames"
    VERBATIM)
list(APPEND asset_outputs ${ONDAVEL_RES}/frames.json)

add_custom_target(ondavel_assets ALL DEPENDS ${asset_outputs})
