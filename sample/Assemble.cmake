# Does what a publisher would, in the current folder:
#
#   publisher.key   the private key, made once for each build folder
#   source/X/       the manifest and the files of release X
#   app/            an installation with release 1.0.0 built in
#   site/           release 1.0.1 and the cloud row that announces it
#   My/             the bundle that the scene "loaders" looks for in the data folder

cmake_minimum_required(VERSION 3.25)
set(from ${CMAKE_CURRENT_LIST_DIR})
set(to ${CMAKE_CURRENT_BINARY_DIR})

function(pack manifest folder)
    execute_process(COMMAND ${PACK} build ${manifest} --key publisher.key --out ${folder}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The ballast stands for a game's art, so that a download takes long enough to be watched.
function(release version serial ballast_size folder)
    set(source ${to}/source/${version})
    file(GLOB files RELATIVE ${from}/content ${from}/content/*)
    foreach(name IN LISTS files)
        configure_file(${from}/content/${name} ${source}/${name} @ONLY)
    endforeach()
    file(COPY_FILE ${LOGIC_${version}} ${source}/HotUpdate.dll)
    file(COPY_FILE ${HELLO} ${source}/Hot.dll)
    string(RANDOM LENGTH ${ballast_size} RANDOM_SEED ${serial} ballast)
    file(WRITE ${source}/Ballast "${ballast}")
    pack(${source}/manifest.json ${folder})
endfunction()

file(REMOVE_RECURSE ${to}/source ${to}/app ${to}/site ${to}/My ${to}/hero)

if(NOT EXISTS ${to}/publisher.key OR NOT EXISTS ${to}/publisher.pub)
    file(REMOVE ${to}/publisher.key)
    execute_process(COMMAND ${PACK} keygen publisher.key OUTPUT_FILE publisher.pub COMMAND_ERROR_IS_FATAL ANY)
endif()
file(STRINGS ${to}/publisher.pub publicKey)

file(COPY ${from}/app DESTINATION ${to})
configure_file(${from}/app/app.json ${to}/app/app.json @ONLY)
file(COPY ${LOGGER} ${PLUGINS_JAR} ${PLAYER_JAR} DESTINATION ${to}/app/plugins)
release(1.0.0 1 1000 ${to}/app/content)

# The copies that the location hook can send a bundle to are known by the bundle's name alone.
file(GLOB bundles ${to}/app/content/bundles/*.zip)
foreach(bundle IN LISTS bundles)
    string(REGEX REPLACE ".*/(.*)-[0-9a-f]+\\.zip$" "\\1" name ${bundle})
    configure_file(${bundle} ${to}/app/streaming/android/${name} COPYONLY)
endforeach()

release(1.0.1 2 6000000 ${to}/site/content)
configure_file(${from}/version-row.json ${to}/site/tables/version/869f5d7fb3 COPYONLY)

pack(${from}/loaders/manifest.json ${to}/hero)
file(GLOB hero ${to}/hero/bundles/*.zip)
configure_file(${hero} ${to}/My/hotupdatecheck_assets_hero01_59644afcf390fe9e9c1b27c114ec58a1.bundle COPYONLY)
file(REMOVE_RECURSE ${to}/hero)
