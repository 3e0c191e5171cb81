// Makes the level objects that the elements of a level file describe. Each is autoreleased.
#pragma once

class Bouncer;
class Bubble;
class ConstraintedPoint;
class Grab;
class Pump;
class Sock;
class Spikes;
class SpikesDelegate;
class Star;
class XMLNode;
struct Candies;

/// The id of the child that makes a bubble look whole, until the candy takes it.
inline constexpr int kBubbleOverlayChild = 0;
inline constexpr int kPumpBlowAnimation = 0;
/// A sock's picture is drawn this much higher than its position, and turns about the position.
inline constexpr float kSockDrawLift = 25;

Star* makeStar(XMLNode* element);
Bubble* makeBubble(XMLNode* element);
Pump* makePump(XMLNode* element);
Sock* makeSock(XMLNode* element);
/// Null for a size that does not exist.
Spikes* makeSpikes(XMLNode* element, SpikesDelegate* delegate);
/// Null for a size that does not exist.
Bouncer* makeBouncer(XMLNode* element);
/// The candies are in place already: a fixed hook is tied to one of them.
Grab* makeGrab(XMLNode* element, Candies& candies);

/// Gives the anchor a new rope to that point.
void tieRope(Grab* grab, ConstraintedPoint* tail, float length);
