# Form 4562 page 2, Part III listed property of the same letter: section A
# from "4562B" (section 0, the evidence answers in w0..5) and sections B
# and C from "4562C" (section 1, the answers of question q for vehicle i
# in w6 + 18q + 3i, those for employers in w60..74).
template F4562P2
# section A, from "4562B"
section
|Form 4562                   (Continued, Page 2)                 1987 * 67
|OMB No. 1545-0172
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|Part III Listed Property -- Automobiles, Certain Other Vehicles, Computers
|         and Property Used for Entertainment, Recreation, or Amusement
|         If you use the standard mileage rate for a vehicle, complete only
|         columns (a) to (c) of Section A and all of Section B for it.
|*************************************************************************
|Section A -- Depreciation
|Do you have evidence to support the business use claimed? ............~~~
  w0.3
|If "Yes," is the evidence written? ...................................~~~
  w3.3
|(a) Type of    (b) Date (c) Bus. (d) Cost (e)  (f)     (g) De-  (h) Sec.
|    property   placed   use      or basis Rec. Method/ precia-  179 ex-
|               in serv. percent           per. Conv.   tion     pense
|~~~~~~~~~~~~~~ ~~~~~~~~  ~~~~  ~~~~~~~~~~ ~~~~ ~~~~~~ ~~~~~~~~~ ~~~~~~~~~
  f3.14 f17.8 F0=##0- F10=#,###,##0- f25.4 f240.6 F20=####,##0- F30
|~~~~~~~~~~~~~~ ~~~~~~~~  ~~~~  ~~~~~~~~~~ ~~~~ ~~~~~~ ~~~~~~~~~ ~~~~~~~~~
  f29.14 f43.8 F1=##0- F11=#,###,##0- f51.4 f246.6 F21=####,##0- F31
|~~~~~~~~~~~~~~ ~~~~~~~~  ~~~~  ~~~~~~~~~~ ~~~~ ~~~~~~ ~~~~~~~~~ ~~~~~~~~~
  f55.14 f69.8 F2=##0- F12=#,###,##0- f77.4 f252.6 F22=####,##0- F32
|~~~~~~~~~~~~~~ ~~~~~~~~  ~~~~  ~~~~~~~~~~ ~~~~ ~~~~~~ ~~~~~~~~~ ~~~~~~~~~
  f81.14 f95.8 F3=##0- F13=#,###,##0- f103.4 f258.6 F23=####,##0- F33
|~~~~~~~~~~~~~~ ~~~~~~~~  ~~~~  ~~~~~~~~~~ ~~~~ ~~~~~~ ~~~~~~~~~ ~~~~~~~~~
  f107.14 f121.8 F4=##0- F14=#,###,##0- f129.4 f264.6 F24=####,##0- F34
|~~~~~~~~~~~~~~ ~~~~~~~~  ~~~~  ~~~~~~~~~~ ~~~~ ~~~~~~ ~~~~~~~~~ ~~~~~~~~~
  f133.14 f147.8 F5=##0- F15=#,###,##0- f155.4 f270.6 F25=####,##0- F35
|~~~~~~~~~~~~~~ ~~~~~~~~  ~~~~  ~~~~~~~~~~ ~~~~ ~~~~~~ ~~~~~~~~~ ~~~~~~~~~
  f159.14 f173.8 F6=##0- F16=#,###,##0- f181.4 f276.6 F26=####,##0- F36
|~~~~~~~~~~~~~~ ~~~~~~~~  ~~~~  ~~~~~~~~~~ ~~~~ ~~~~~~ ~~~~~~~~~ ~~~~~~~~~
  f185.14 f199.8 F7=##0- F17=#,###,##0- f207.4 f282.6 F27=####,##0- F37
|~~~~~~~~~~~~~~ ~~~~~~~~  ~~~~  ~~~~~~~~~~ ~~~~ ~~~~~~ ~~~~~~~~~ ~~~~~~~~~
  f211.14 f225.8 F8=##0- F18=#,###,##0- f233.4 f288.6 F28=####,##0- F38
|Total of column (g), to line 7 on page 1 .............~~~~~~~~~
  F40
|Total of column (h), to line 2 on page 1 .......................~~~~~~~~~
  F41
|*************************************************************************
# sections B and C, from "4562C"
section
|Section B -- Information Regarding Use of Vehicles
|(Vehicles used by a sole proprietor, a partner or a more than 5% owner)
|                           Veh. 1  Veh. 2  Veh. 3  Veh. 4  Veh. 5  Veh. 6
|1  Total miles driven ....~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  F1=###,##0- F5 F9 F13 F17 F21
|2  Business miles driven  ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  F2 F6 F10 F14 F18 F22
|3  Commuting miles driven ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  F3 F7 F11 F15 F19 F23
|4  Other personal miles ..~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  F4 F8 F12 F16 F20 F24
|5  Was the vehicle available for personal use during off-duty hours?
|                            ~~~     ~~~     ~~~     ~~~     ~~~     ~~~
  w6.3 w9.3 w12.3 w15.3 w18.3 w21.3
|6  Was it used primarily by a more than 5% owner or related person?
|                            ~~~     ~~~     ~~~     ~~~     ~~~     ~~~
  w24.3 w27.3 w30.3 w33.3 w36.3 w39.3
|7  Is another vehicle available for personal use?
|                            ~~~     ~~~     ~~~     ~~~     ~~~     ~~~
  w42.3 w45.3 w48.3 w51.3 w54.3 w57.3
|Section C -- Questions for Employers Who Provide Vehicles to Employees
|(If any answer is Yes, Section B is not needed for those vehicles.)
|8  Written policy statement that prohibits all personal use? .........~~~
  w60.3
|9  Policy statement prohibiting personal use except commuting? .......~~~
  w63.3
|10 Do you treat all use of vehicles by employees as personal use? ....~~~
  w66.3
|11 More than five vehicles, and the information on their use kept? ...~~~
  w69.3
|12 Requirements for qualified automobile demonstration use met? ......~~~
  w72.3
|*************************************************************************
