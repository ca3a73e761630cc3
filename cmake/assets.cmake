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

add_custom_target(ondavel_assets ALL DEPENDS ${asset_outputs})
