// The elements of a layout and their attributes.
#include "ksr/engine/scene/layout/element_factory.h"

#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/data/xml_node.h"
#include "ksr/engine/scene/text/text.h"
#include "ksr/engine/scene/widgets/button.h"
#include "ksr/engine/scene/widgets/layout_boxes.h"

namespace {

// `createFromXML` is a virtual member, so a temporary object is made just to reach the class's own
// form. As a plain function this fits the table's pointer type.
template <class Kind>
BaseElement* createKind(XMLNode* node) {
    return Kind().createFromXML(node);
}

struct ElementKind {
    const unichar* tag;
    BaseElement* (*create)(XMLNode*);
};

// A new element class becomes available to layouts by adding its tag here.
constexpr ElementKind kElementKinds[] = {
    {U"Image", createKind<Image>}, {U"Text", createKind<Text>}, {U"Button", createKind<Button>},
    {U"HBox", createKind<HBox>},   {U"VBox", createKind<VBox>},
};

BaseElement* createElementFor(XMLNode* node) {
    for (const ElementKind& kind : kElementKinds) {
        if (stringsEqual(node->name, kind.tag)) {
            return kind.create(node);
        }
    }
    // An unknown tag still gives an element, so its attributes and children are loaded and it can
    // serve as a plain container.
    return autoreleased(new BaseElement)->init();
}

// Ties an attribute's name to the field it sets. A member pointer has the field's type, which is
// why each value type has its own table.
template <class Value>
struct Attribute {
    const unichar* name;
    Value BaseElement::*field;
};

// `scale` has two rows, so that a single `scale` of 2 sets both `scaleX` and `scaleY` to 2.
constexpr Attribute<float> kNumberAttributes[] = {
    {U"x", &BaseElement::x},
    {U"y", &BaseElement::y},
    {U"scaleX", &BaseElement::scaleX},
    {U"scaleY", &BaseElement::scaleY},
    {U"scale", &BaseElement::scaleX},
    {U"scale", &BaseElement::scaleY},
    {U"rotation", &BaseElement::rotation},
    {U"rotationCenterX", &BaseElement::rotationCenterX},
    {U"rotationCenterY", &BaseElement::rotationCenterY},
    {U"translateX", &BaseElement::translateX},
    {U"translateY", &BaseElement::translateY},
};

constexpr Attribute<bool> kFlagAttributes[] = {
    {U"visible", &BaseElement::visible},
    {U"touchable", &BaseElement::touchable},
    {U"updateable", &BaseElement::updateable},
    {U"passTransformationsToChilds", &BaseElement::passTransformationsToChilds},
    {U"passColorToChilds", &BaseElement::passColorToChilds},
    {U"passTouchEventsToAllChilds", &BaseElement::passTouchEventsToAllChilds},
};

constexpr Attribute<int> kSizeAttributes[] = {
    {U"width", &BaseElement::width},
    {U"height", &BaseElement::height},
};

constexpr Attribute<int8_t> kAnchorAttributes[] = {
    {U"anchor", &BaseElement::anchor},
    {U"parentAnchor", &BaseElement::parentAnchor},
};

template <class Value, size_t Count>
void assign(const Attribute<Value> (&table)[Count], const NSString* name, Value value,
            BaseElement* element) {
    // The search goes on after a match, because a name may stand in several rows.
    for (const Attribute<Value>& attribute : table) {
        if (stringsEqual(name, attribute.name)) {
            element->*attribute.field = value;
        }
    }
}

RGBAColor parseColor(const NSString* text) {
    const NSArray* parts = text->componentsSeparatedByString(U",");
    const auto part = [parts](int index) { return floatValueOf(parts->at<NSString>(index)); };
    // The parts are taken in order: "1,0.5,0,1" gives 1, 0.5, 0 and 1.
    return {part(0), part(1), part(2), part(3)};
}

bool isTimelineNode(const XMLNode* node) {
    // Both tags mark a child that becomes a timeline of its parent and not an element in the tree.
    return stringsEqual(node->name, U"Timeline") || stringsEqual(node->name, U"Sequence");
}

/// An element keeps its timelines in a table by ID, so a file's ID must not size that table at
/// will. The game's own layouts number theirs from 0 and stay far below this.
constexpr int kTimelineIdLimit = 256;

bool isUsableTimelineId(int id) {
    return id >= 0 && id < kTimelineIdLimit;
}

}  // namespace

PostLinkData* PostLinkData::initWithAddressandName(BaseElement** target, NSString* targetName) {
    NSObject::init();
    // Points at the caller's pointer variable and does not own it, so that variable must still
    // exist when `generateElement` writes through it. The name is retained.
    address = target;
    name = retained(targetName);
    return this;
}

void PostLinkData::dealloc() {
    releaseAndClear(name);
    NSObject::dealloc();
}

ElementFactory* ElementFactory::init() {
    NSObject::init();
    postLinks = (new DynamicArray)->init();
    return this;
}

void ElementFactory::dealloc() {
    releaseAndClear(postLinks);
    NSObject::dealloc();
}

BaseElement* ElementFactory::generateElement(XMLNode* node) {
    // Links left from an earlier tree would write through their old addresses. For the same reason
    // a nested call on this factory would drop the links of the tree still being built.
    postLinks->removeAllObjects();
    if (node == nullptr) {
        return nullptr;
    }
    BaseElement* root = generateElementsRecursively(node);
    // Names are resolved once the whole tree stands, so a link may name an element that comes
    // later in the layout.
    for (const PostLinkData* link : postLinks->each<PostLinkData>()) {
        *link->address = root->getChildWithName(link->name);
    }
    return root;
}

BaseElement* ElementFactory::generateElementsRecursively(XMLNode* node) {
    BaseElement* element = createElementFor(node);
    // Attributes come before children, so `createTimelineforElement` receives an element that
    // already has its starting values.
    setBasicParamsforElement(node, element);
    for (XMLNode* child : node->childs()->each<XMLNode>()) {
        if (isTimelineNode(child)) {
            const int id = child->intAttr(U"ID");
            // A timeline with an id outside 0 to 255 is skipped before it is built, and the rest
            // of the element still loads.
            if (isUsableTimelineId(id)) {
                element->addTimelinewithID(createTimelineforElement(child, element), id);
            }
        } else {
            // A child is complete with its own descendants before it joins its parent, and
            // siblings are added in the order of the node's children.
            element->addChild(generateElementsRecursively(child));
        }
    }
    return element;
}

// The keys run from the last attribute to the first, so of two that clash the first one holds.
void ElementFactory::setBasicParamsforElement(XMLNode* node, BaseElement* element) {
    for (const NSString* key : node->attributes()->allKeys()->each<NSString>()) {
        NSString* text = node->stringAttr(key);
        if (stringsEqual(key, U"name")) {
            element->setName(text);
        } else if (stringsEqual(key, U"color")) {
            element->color = parseColor(text);
        } else {
            // Each remaining key is tried against all four tables. They share no names, so at most
            // one of them takes it, and a key such as `src`, which `Image::createFromXML` has
            // already read, matches none and is ignored.
            assign(kNumberAttributes, key, node->floatAttr(key), element);
            // Any integer other than 0 turns a flag on.
            assign(kFlagAttributes, key, node->intAttr(key) != 0, element);
            // The element already exists here, so a `width` or `height` in the layout replaces the
            // size that an image took from its quad.
            assign(kSizeAttributes, key, node->intAttr(key), element);
            assign(kAnchorAttributes, key,
                   static_cast<int8_t>(BaseElement::parseAlignmentString(text)), element);
        }
    }
}
