# Journeys of two players in two processes against one local server: a whole match, one the opponent walks
# out of, and a friends' room joined by its code.
if(TARGET pitchfall-server)
  foreach(scenario full quit friends)
    add_test(NAME journey_two_players_${scenario}
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_two_players.sh $<TARGET_FILE:pitchfall-drive>
                     $<TARGET_FILE:pitchfall-server> ${CMAKE_CURRENT_LIST_DIR}/${scenario}_a.journey
                     ${CMAKE_CURRENT_LIST_DIR}/${scenario}_b.journey)
    set_tests_properties(journey_two_players_${scenario} PROPERTIES LABELS journey TIMEOUT 600
                         ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  endforeach()
endif()
# Rooms reached from the home menu by players in processes of their own, on a server at real speed.
if(TARGET pitchfall-server)
  foreach(scenario friends partner)
    add_test(NAME journey_rooms_${scenario}
             COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/rooms.py $<TARGET_FILE:pitchfall-drive>
                     $<TARGET_FILE:pitchfall-server> ${scenario})
    set_tests_properties(journey_rooms_${scenario} PROPERTIES LABELS journey TIMEOUT 600
                         ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  endforeach()
endif()
