/*
 * Pairs a shared resource with one lazily made parser: setting a source only stores it, and
 * opening attaches the resource, gives it to the parser and lets the parser read.
 */
#include "hollin/gfx/source/container_base.h"

bool CGxPZxBase::SetResource(CGxPZxResource* resource, bool share) {
    if (resource == nullptr) {
        return false;
    }
    m_resource = Ref<CGxPZxResource>::Retain(resource);
    m_share = share;
    // A parser that has read another source starts afresh.
    CGxPZxParserBase* parser = CreateParser();
    parser->Close();
    parser->ReleaseStream();
    return true;
}

bool CGxPZxBase::SetSource(const char* path, uint32_t sourceWord, bool /*unused*/) {
    const auto resource = makeRef<CGxPZxResource>();
    return resource->SetSource(path, sourceWord) && SetResource(resource.Get(), true);
}

bool CGxPZxBase::Open() {
    // A parser whose stream is still current is opened again in place, without attaching anew.
    if (IsOpen() && m_parser->GetStream() != nullptr) {
        return m_parser->Open();
    }
    if (!m_resource || !m_resource->AttachResource()) {
        return false;
    }
    CGxPZxParserBase* parser = CreateParser();
    // This must follow the attach, because the parser notes the attach count and makes its own
    // stream only from an attached resource.
    parser->SetResource(m_resource.Get(), m_share);
    if (!parser->Open()) {
        parser->Close();
        return false;
    }
    return true;
}

void CGxPZxBase::Close() {
    if (m_parser) {
        m_parser->Close();
        m_parser.reset();
    }
    m_resource.Reset();
}
