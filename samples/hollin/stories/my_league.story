# The created player's career.
include samples/hollin/stories/cast.story

event year_end yearly row=SCRIPT_PLAYER_YEAR_END
  at_new_year
  meeting BACKDROP_STADIUM_AT_NIGHT PLAYER_CONTENT COACH_CONTENT
  narrate "The last whistle of the year has blown, and the stands are empty."
  right_says "That was a long one, MY PLAYER. Go home, sleep, and come back hungry."
  reward REWARD_MORALE 20 REWARD_POPULARITY 10

event welcome once
  meeting BACKDROP_TRAINING_GROUND PLAYER_JOYFUL COACH_CONTENT
  right_says "So you are MY PLAYER. I am Brannock, and I pick the team."
  left_says "I have dreamt of this since I could walk, coach."
  right_says "Then listen. Between two matches there is time for one training or one activity. Training makes you better. Activities make you popular, or give you a rest."
  right_says "Watch your morale: a gloomy player is a poor player. And the club keeps nobody for more than seven years whom the crowd does not love."
  scene BACKDROP_DRESSING_ROOM
  right CAPTAIN_JOYFUL
  right_says "Do not mind him, he barks at everyone. The lads have passed the hat round for you."
  g_points 100

event salary yearly
  if CAREER_MATCHDAY is 1
  meeting BACKDROP_OFFICE PLAYER_CONTENT AGENT_CONTENT
  right_says "Here is this year's contract. The more popular you are, the more I can ask for."
  payday

event cup_year yearly
  if CAREER_MATCHDAY is 9
  if CAREER_YEAR is 2
  meeting BACKDROP_DRESSING_ROOM PLAYER_CONTENT CAPTAIN_JOYFUL
  right_says "One more friendly, and then the qualifiers. The International Cup comes only every fourth year, so do not blink."
  hub

event first_interview once
  on 1 4
  meeting BACKDROP_STUDIO PLAYER_CONTENT REPORTER_CONTENT
  right_says "Three matches as a professional. What shall I tell our readers?"
  choose "One day they will name a stand after me." boast "I owe it all to my team." thanks "No comment." silence
script boast
  right_says "What a headline!"
  left PLAYER_WORRIED
  left_says "Now I shall have to live up to it."
  reward REWARD_POPULARITY 20 REWARD_MORALE -8
script thanks
  right -1
  right CAPTAIN_JOYFUL
  right_says "We heard that. You can sit by the radiator from now on."
  reward REWARD_POPULARITY 5 REWARD_MORALE 10
script silence
  right_says "The strong and silent type. I can work with that."
  nickname "The Quiet One"

event autograph once after=first_interview
  if CAREER_POPULARITY above 60
  meeting BACKDROP_STADIUM_AT_DUSK PLAYER_CONTENT FAN_JOYFUL
  right_says "Will you sign my ball? I have waited since breakfast."
  left PLAYER_JOYFUL
  left_says "You are the first who ever asked. Shall we have a kickabout too?"
  reward REWARD_POPULARITY 15 REWARD_MORALE 10

event rain yearly
  by_chance 7 4
  meeting BACKDROP_TRAINING_GROUND PLAYER_CONTENT COACH_CONTENT
  narrate "Cold rain sweeps across the training ground."
  right_says "That will do for today. Everyone inside."
  choose "Go in and get warm." warm "Stay and practise free kicks." soaked
script warm
  scene BACKDROP_LOUNGE
  right GRAN_JOYFUL
  right_says "Soup first, football afterwards."
  reward REWARD_MORALE 5
script soaked
  left PLAYER_MISERABLE
  narrate "A photographer catches the lone figure in the rain. Next morning the sneezing begins, and only the hospital can stop it."
  reward REWARD_POPULARITY 25 REWARD_COLD 0

event oysters yearly
  by_chance 15 3
  meeting BACKDROP_RESTAURANT PLAYER_CONTENT CAPTAIN_JOYFUL
  right_says "The oysters are at half price. I cannot think why."
  choose "The pasta, please." pasta "Two dozen!" poisoned
script pasta
  right CAPTAIN_WORRIED
  right_says "Wise. I feel a little strange."
  reward REWARD_MORALE 5 REWARD_MONEY -1000
script poisoned
  scene BACKDROP_HOSPITAL
  left PLAYER_MISERABLE
  right DOCTOR_WORRIED
  right_says "Two dozen? Come and see me until this has passed."
  reward REWARD_MORALE -5 REWARD_FOOD_POISONING 0

event twinge yearly
  by_chance 22 3
  meeting BACKDROP_HOSPITAL PLAYER_WORRIED DOCTOR_CONTENT
  right_says "That ankle is tired. I would stay away from the sponsor's five-a-side."
  choose "You are the doctor." rested "They pay too well to say no." hurt
script rested
  right_says "If only they all said that."
  reward REWARD_MORALE 3
script hurt
  right DOCTOR_WORRIED
  right_says "And there it goes. Have it treated soon: ten matches on that ankle would be your last."
  reward REWARD_MONEY 6000 REWARD_INJURY 0

event winning_run yearly
  if CAREER_WINS_IN_A_ROW is 5
  meeting BACKDROP_DRESSING_ROOM PLAYER_JOYFUL COACH_JOYFUL
  right_says "Five in a row! Mrs Halloway has sent down a bonus."
  reward REWARD_MONEY 3000 REWARD_G_POINTS 50 REWARD_MORALE 10

event losing_run yearly
  if CAREER_LOSSES_IN_A_ROW is 4
  meeting BACKDROP_DRESSING_ROOM PLAYER_WORRIED COACH_MISERABLE
  right_says "Four defeats. I have seen more fight in a bowl of porridge."
  reward REWARD_MORALE -10 REWARD_POPULARITY -5

event low_spirits yearly
  if CAREER_MORALE below 15
  meeting BACKDROP_LOUNGE PLAYER_MISERABLE GRAN_JOYFUL
  right_says "You used to play until it was dark, just for the fun of it. That child is still in there."
  left PLAYER_CONTENT
  reward REWARD_MORALE 25

event half_year yearly
  if CAREER_MATCHDAY is 17
  meeting BACKDROP_OFFICE PLAYER_CONTENT AGENT_CONTENT
  right_says "Half the year is gone. Let us see where you stand."
  select
case famous
  if CAREER_POPULARITY above 1499
case in_danger
  if CAREER_YEAR above 4
  if CAREER_POPULARITY below 450
case rising
script famous
  right_says "Your face is on every bus. With 3,000 popularity they will put up a statue."
  reward REWARD_MONEY 10000
script in_danger
  right AGENT_WORRIED
  right_says "You need 450 popularity by the end of your seventh year, or the club lets you go."
  goto advice
script rising
  right_says "Coming along. With 1,500 popularity after ten years you may stay for three more."
  goto advice
script advice
  left_says "More goals, then. And more time for the fans."

event boot_deal once
  if CAREER_KICKING above 700
  if CAREER_POPULARITY above 400
  meeting BACKDROP_STUDIO PLAYER_JOYFUL AGENT_CONTENT
  right_says "A bootmaker has measured your shot, and wants to name a boot after you."
  reward REWARD_MONEY 15000 REWARD_POPULARITY 40

script released row=ENDING_RELEASED
  meeting BACKDROP_OFFICE PLAYER_WORRIED CHAIR_WORRIED
  right_says "Seven years, and the crowd still asks who you are. We shall not renew."
  roll "MY PLAYER hung up his boots and took a job in the restaurant by the ground." "On match days he carries the plates a little faster, so as to catch the second half." bonus=300
script journeyman row=ENDING_JOURNEYMAN
  meeting BACKDROP_STADIUM_AT_DUSK PLAYER_CONTENT COACH_CONTENT
  right_says "Ten honest years. Not many can say that."
  roll "MY PLAYER was never the name on the posters, but no coach ever regretted picking him." "He still has a seat in the main stand, and uses it every week." bonus=1000
script coach row=ENDING_COACH
  meeting BACKDROP_OFFICE PLAYER_CONTENT COACH_JOYFUL
  right_says "My knees are done, and so are yours. Take my whistle."
  roll "MY PLAYER went from the pitch to the bench." "The young players say that he barks at everyone. They would run through a wall for him." bonus=2000
script star row=ENDING_STAR
  meeting BACKDROP_STADIUM_AT_NIGHT PLAYER_JOYFUL CAPTAIN_JOYFUL
  right_says "Listen to them. They will not go home until you have waved once more."
  roll "After thirteen years MY PLAYER left the pitch on his team-mates' shoulders." "Children in the park still argue over whose turn it is to be him." bonus=3000
script legend row=ENDING_LEGEND
  meeting BACKDROP_STADIUM_AT_NIGHT PLAYER_JOYFUL CHAIR_CONTENT
  right_says "Nobody will wear your number again. And the statue is ready."
  roll "There were good players before MY PLAYER, and there have been good players since." "But ask anyone who saw him, and they will go quiet, and smile, and tell you about one particular goal." bonus=5000
script injured row=ENDING_PLAYER_INJURED
  meeting BACKDROP_HOSPITAL PLAYER_MISERABLE DOCTOR_WORRIED
  right_says "Ten matches on that leg. I can make you walk again, but not play."
  roll "MY PLAYER never missed a match, and that was the trouble." "Nowadays he tells young players to listen to their doctor."
script ill row=ENDING_PLAYER_ILL
  meeting BACKDROP_HOSPITAL PLAYER_MISERABLE DOCTOR_WORRIED
  right_says "You have played on while ill for far too long. This has to stop for good."
  roll "MY PLAYER got well in the end, but his legs never came back." "He runs a small restaurant now, and is strict about the oysters."
