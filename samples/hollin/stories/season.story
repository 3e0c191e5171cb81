# The career of a team's manager, whom everyone calls boss.
include samples/hollin/stories/cast.story

script goal_reached row=SCRIPT_GOAL_REACHED
  meeting BACKDROP_OFFICE CHAIR_CONTENT COACH_JOYFUL
  left_says "The board set you a goal, and you reached it. We shall think of a harder one."
script goal_missed row=SCRIPT_GOAL_MISSED
  meeting BACKDROP_OFFICE CHAIR_WORRIED COACH_MISERABLE
  left_says "You have missed the board's goal. Miss three, and we find someone else."

event year_end yearly row=SCRIPT_TEAM_YEAR_END
  at_new_year
  meeting BACKDROP_STADIUM_AT_NIGHT CAPTAIN_JOYFUL COACH_CONTENT
  narrate "One by one the floodlights click off over the empty stands."
  left_says "That is the year done, boss. The lads are off to the seaside."
  right_says "And they will forget half of what we taught them. They always do."
  reward TEAM_REWARD_MORALE 20 TEAM_REWARD_FAME 20

event welcome once
  meeting BACKDROP_OFFICE CHAIR_CONTENT COACH_CONTENT
  left_says "Welcome. The team is yours, and each year the board will give you a goal."
  right_says "Brannock, your assistant. Between two matches we can fit in one training or one activity."
  scene BACKDROP_TRAINING_GROUND
  left -1
  right_says "Training builds teamwork but costs morale, and the lads need both to play well. Fame opens new kinds of training. Here is something to start with."
  g_points 100

event budget yearly
  if CAREER_MATCHDAY is 1
  meeting BACKDROP_OFFICE CHAIR_CONTENT COACH_CONTENT
  left_says "This is what you may spend this year. A better finish brings a bigger purse."
  payday

event first_press once
  on 1 4
  meeting BACKDROP_STUDIO REPORTER_CONTENT COACH_CONTENT
  left_says "A new manager always promises something. What is it to be?"
  choose "The title, and nothing less." title "Hard work, every day." work "Free pies for the fans." pies
script title
  right COACH_MISERABLE
  right_says "The papers love it. The lads have gone rather pale."
  reward TEAM_REWARD_FAME 25 TEAM_REWARD_MORALE -8
script work
  right COACH_JOYFUL
  right_says "Dull as a ditch, and just what I would have said."
  reward TEAM_REWARD_TEAMWORK 20
script pies
  left FAN_JOYFUL
  left_says "This is the best club in the world!"
  reward TEAM_REWARD_FAME 40 TEAM_REWARD_MONEY -2

event fan_club once after=first_press
  if SEASON_FAME above 300
  meeting BACKDROP_STADIUM_AT_DUSK FAN_JOYFUL CAPTAIN_JOYFUL
  left_says "We have started a supporters' club. There are eleven of us, and a drum."
  reward TEAM_REWARD_FAME 30 TEAM_REWARD_MORALE 10

event quarrel yearly
  by_chance 8 5
  meeting BACKDROP_DRESSING_ROOM CAPTAIN_WORRIED COACH_MISERABLE
  left_says "The strikers are not speaking. It is about who takes the penalties."
  choose "Fine them both." fine "Settle it with a shoot-out." contest
script fine
  right_says "They agree on one thing now: that you are a tyrant."
  reward TEAM_REWARD_MONEY 2 TEAM_REWARD_MORALE -8
script contest
  scene BACKDROP_TRAINING_GROUND
  left CAPTAIN_JOYFUL
  left_says "The goalkeeper won. Nobody has laughed so much in months."
  reward TEAM_REWARD_TEAMWORK 15 TEAM_REWARD_MORALE 5

event check_up yearly
  if CAREER_MATCHDAY is 12
  if CAREER_YEAR below 3
  meeting BACKDROP_CLINIC DOCTOR_CONTENT COACH_CONTENT
  left_says "If the squad is ever ill or injured, bring them to me. Ten matches without treatment would finish them, and you."
  hub

event winning_run yearly
  if CAREER_WINS_IN_A_ROW is 5
  meeting BACKDROP_OFFICE CHAIR_CONTENT COACH_JOYFUL
  left_says "Five wins running, and we have sold out of scarves."
  reward TEAM_REWARD_MONEY 3 TEAM_REWARD_FAME 20

event losing_run yearly
  if CAREER_LOSSES_IN_A_ROW is 4
  meeting BACKDROP_DRESSING_ROOM CAPTAIN_WORRIED COACH_MISERABLE
  left_says "We have had a talk among ourselves, boss. No more blaming each other."
  reward TEAM_REWARD_TEAMWORK 10 TEAM_REWARD_FAME -10

event sponsor yearly
  if CAREER_MATCHDAY is 5
  if SEASON_LAST_POINTS above 60
  meeting BACKDROP_RESTAURANT AGENT_CONTENT COACH_JOYFUL
  left_says "After last year's results a jam factory would like to be on your shirts."
  reward TEAM_REWARD_MONEY 8

event half_year yearly
  if CAREER_MATCHDAY is 17
  meeting BACKDROP_TRAINING_GROUND CAPTAIN_JOYFUL COACH_CONTENT
  right_says "Half way, boss. Here is how I see it."
  select
case close_knit
  if SEASON_TEAMWORK above 600
case weary
  if CAREER_MORALE below 40
case strangers
script close_knit
  right_says "They could find each other in the dark."
  reward TEAM_REWARD_FAME 20
script weary
  left CAPTAIN_WORRIED
  right_says "They are worn out. Take them to dinner."
  goto promise
script strangers
  right_says "They still play like strangers. More training."
  goto promise
script promise
  left_says "Whatever you decide, boss, we are with you."

script respected row=ENDING_RESPECTED
  meeting BACKDROP_STADIUM_AT_DUSK CHAIR_CONTENT COACH_CONTENT
  left_says "Thirteen years, and never a dull week. Thank you."
  roll "The team was never the most famous in the land, but it was always hard to beat." "The manager retired to a cottage from which the floodlights can just be seen." bonus=2000
script renowned row=ENDING_RENOWNED
  meeting BACKDROP_STADIUM_AT_NIGHT CAPTAIN_JOYFUL COACH_JOYFUL
  left_says "One last lap, boss. We will carry you."
  roll "In thirteen years the team became a name that is known far beyond its own country." "Coaches still come from abroad to ask how it was done." bonus=3000
script immortal row=ENDING_IMMORTAL
  meeting BACKDROP_OFFICE CHAIR_CONTENT COACH_JOYFUL
  left_says "We have had to build a second room for the trophies. It bears your name."
  roll "No team had ever played like this one, and none has since." "The manager's chair stands in the club's museum. Nobody has dared to sit in it." bonus=5000
script injured row=ENDING_TEAM_INJURED
  meeting BACKDROP_CLINIC DOCTOR_WORRIED COACH_MISERABLE
  left_says "I have run out of beds. You have no team left."
  roll "Match after match the injured were sent out again, until nobody could stand." "The players recovered. The manager's name did not."
script ill row=ENDING_TEAM_ILL
  meeting BACKDROP_OFFICE CHAIR_WORRIED COACH_MISERABLE
  left_says "The whole squad has been ill for ten matches, and you did nothing. Clear your desk."
  roll "The next manager's first act was to call a doctor." "It made him very popular."
script dismissed row=ENDING_DISMISSED
  meeting BACKDROP_OFFICE CHAIR_WORRIED COACH_MISERABLE
  left_says "That is the third goal that you have missed. I am sorry."
  roll "The manager left by the side gate, with a cardboard box and a potted plant." "There is always another club, and another season." bonus=300
