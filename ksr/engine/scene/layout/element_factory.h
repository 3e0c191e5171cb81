// Builds a tree of elements, with their timelines, from a layout file:
//
//     <Image src="6" x="10" anchor="CENTER">
//         <Timeline ID="0" loop="1">
//             <Pos>10,0@0+50,0@2</Pos>
//             <Action>ACTION_SET_VISIBLE,label,0,1@2</Action>
//         </Timeline>
//         <Sequence ID="1" delay="0.1">3,4@0.5,5@p</Sequence>
//         <Text name="label" font="7" visible="0"/>
//     </Image>
//
// A tag that names an element class with a `createFromXML` makes one of those, and any other tag a
// plain element. A value that is missing reads as 0.
#pragma once

#include "ksr/engine/scene/timeline/timeline.h"

class NSArray;
class XMLNode;

/// An action's target that is looked up by name once the whole tree exists.
class PostLinkData : public NSObject {
public:
    void dealloc() override;
    virtual PostLinkData* initWithAddressandName(BaseElement** target, NSString* targetName);

    BaseElement** address = nullptr;
    NSString* name = nullptr;
};

class ElementFactory : public NSObject {
public:
    ElementFactory* init() override;
    void dealloc() override;

    /// Autoreleased; null for a null node. An action whose target is not found does nothing.
    virtual BaseElement* generateElement(XMLNode* node);
    virtual void setBasicParamsforElement(XMLNode* node, BaseElement* element);
    virtual Timeline* createTimelineforElement(XMLNode* node, BaseElement* element);
    /// No element has variables that a layout could set by name, so this changes nothing.
    virtual void setVarsAutomaticallyforElement(XMLNode* /*node*/, BaseElement* /*element*/) {}
    /// Adds every keyframe that the text of one track lists.
    virtual void createKeyFrameforTimelineofTypeElement(XMLNode* node, Timeline* timeline,
                                                        TrackType type, BaseElement* element);
    virtual BaseElement* generateElementsRecursively(XMLNode* node);

    DynamicArray* postLinks = nullptr;

private:
    DynamicArray* createActions(const NSArray* values, BaseElement* owner);
};
