# Journeys: the real game driven through pitchfall-drive, one test per file. Files under offline/ need no
# server; the others get a fresh local server.
file(GLOB pf_offline_journeys CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/offline/*.journey)
foreach(journey ${pf_offline_journeys})
  get_filename_component(name ${journey} NAME_WE)
  add_test(NAME journey_${name}
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_journey.sh $<TARGET_FILE:pitchfall-drive> ${journey})
  set_tests_properties(journey_${name} PROPERTIES LABELS journey TIMEOUT 300
                       ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endforeach()
if(TARGET pitchfall-server)
  file(GLOB pf_online_journeys CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/online/*.journey)
  foreach(journey ${pf_online_journeys})
    get_filename_component(name ${journey} NAME_WE)
    add_test(NAME journey_${name}
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_journey.sh $<TARGET_FILE:pitchfall-drive> ${journey}
                     $<TARGET_FILE:pitchfall-server>)
    set_tests_properties(journey_${name} PROPERTIES LABELS journey TIMEOUT 600
                         ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  endforeach()
  # Journeys of more than one player are scripts that start their own server.
  file(GLOB pf_online_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/online/*.sh)
  foreach(script ${pf_online_scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME journey_${name}
             COMMAND bash ${script} $<TARGET_FILE:pitchfall-drive> $<TARGET_FILE:pitchfall-server>)
    set_tests_properties(journey_${name} PROPERTIES LABELS journey TIMEOUT 900
                         ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  endforeach()
endif()
# Journeys of two players in two game processes, each a script beside the journeys that runs both.
if(TARGET pitchfall-server)
  file(GLOB pf_two_player_journeys CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/online/*.py)
  foreach(script ${pf_two_player_journeys})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME journey_${name}
             COMMAND python3 ${script} $<TARGET_FILE:pitchfall-drive> $<TARGET_FILE:pitchfall-server>)
    set_tests_properties(journey_${name} PROPERTIES LABELS journey TIMEOUT 600
                         ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  endforeach()
endif()
