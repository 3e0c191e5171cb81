# The people of both careers, and a few short forms.
names hollin/career/events/event_layout.h
names hollin/career/events/event_tables.h
names hollin/career/saves/my_league_block.h

character "MY PLAYER" PLAYER_JOYFUL PLAYER_CONTENT PLAYER_WORRIED PLAYER_MISERABLE
character "Coach Brannock" COACH_JOYFUL COACH_CONTENT COACH_MISERABLE
character "Odile, agent" AGENT_CONTENT AGENT_WORRIED
character "Captain Teodor" CAPTAIN_JOYFUL CAPTAIN_WORRIED
character "Dr Wrenna" DOCTOR_CONTENT DOCTOR_WORRIED
character "Pia, reporter" REPORTER_CONTENT
character "Little Fenwick" FAN_JOYFUL
character "Mrs Halloway" CHAIR_CONTENT CHAIR_WORRIED
character "Gran" GRAN_JOYFUL

macro meeting backdrop first second
  scene $backdrop
  left $first
  right $second
end

macro on year matchday
  if CAREER_YEAR is $year
  if CAREER_MATCHDAY is $matchday
end

# On that matchday of any year, so many times in ten.
macro by_chance matchday tenths
  if CAREER_MATCHDAY is $matchday
  if CAREER_RANDOM_PERCENT below $tenths
end

macro at_new_year
  if CAREER_YEAR above 1
  if CAREER_MATCHDAY is 1
end
