<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>brix::CoachWindow</name>
    <message>
        <source>Brix Coach</source>
        <translation>המאמן של Brix</translation>
    </message>
    <message>
        <source>The game so far:</source>
        <translation>המשחק עד כה:</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>העתקת המשחק</translation>
    </message>
    <message>
        <source>Show a solution</source>
        <translation>הצגת פתרון</translation>
    </message>
    <message>
        <source>Finished with %1</source>
        <translation>הסתיים עם %1</translation>
    </message>
    <message>
        <source>No jump is left: the game is over.</source>
        <translation>לא נותרה אף קפיצה: המשחק הסתיים.</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>הושג</translation>
    </message>
</context>
<context>
    <name>brix::Help</name>
    <message>
        <source>Brix Help</source>
        <translation>העזרה של Brix</translation>
    </message>
    <message>
        <source>About Brix</source>
        <translation>אודות Brix</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>אודות Qt</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>עזרה	F1</translation>
    </message>
</context>
<context>
    <name>brix::ProblemsWindow</name>
    <message>
        <source>Brix Problems</source>
        <translation>החידות של Brix</translation>
    </message>
</context>
<context>
    <name>brix::StatisticsWindow</name>
    <message>
        <source>Brix Statistics</source>
        <translation>הסטטיסטיקה של Brix</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;לוח:</translation>
    </message>
    <message>
        <source>&lt;b&gt;All games&lt;/b&gt;</source>
        <translation>&lt;b&gt;כל המשחקים&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Without help&lt;/b&gt;</source>
        <translation>&lt;b&gt;ללא עזרה&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>משחקים ששוחקו</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>משחקים שהסתיימו</translation>
    </message>
    <message>
        <source>One peg in D4 (perfect)</source>
        <translation>יתד אחת ב־D4 (מושלם)</translation>
    </message>
    <message>
        <source>One peg elsewhere</source>
        <translation>יתד אחת במקום אחר</translation>
    </message>
    <message>
        <source>Average pegs left</source>
        <translation>ממוצע היתדות שנותרו</translation>
    </message>
    <message>
        <source>Best pegs left</source>
        <translation>הכי מעט יתדות שנותרו</translation>
    </message>
    <message>
        <source>Longest run of one-peg finishes</source>
        <translation>הרצף הארוך ביותר של סיומים ביתד אחת</translation>
    </message>
    <message>
        <source>&amp;Replay in Coach</source>
        <translation>&amp;הפעלה חוזרת במאמן</translation>
    </message>
    <message>
        <source>&amp;Continue Game</source>
        <translation>&amp;המשך המשחק</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;ייצוא…</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>ייצוא משחקים</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>כל הלוחות</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>נקי</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>לוח</translation>
    </message>
    <message>
        <source>Pegs left</source>
        <translation>יתדות שנותרו</translation>
    </message>
</context>
</TS>
