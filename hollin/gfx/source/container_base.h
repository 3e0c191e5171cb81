#pragma once

#include <cstdint>
#include <memory>

#include "hollin/gfx/source/parser_base.h"

/// Base of the containers: holds a source and the parser that reads it. `Close` lets go of both,
/// so opening again takes a new source.
class CGxPZxBase {
public:
    CGxPZxBase() = default;
    CGxPZxBase(const CGxPZxBase&) = delete;
    CGxPZxBase& operator=(const CGxPZxBase&) = delete;
    virtual ~CGxPZxBase() = default;

    /// The container's one parser, made when there is none; see `EnsureParser`.
    virtual CGxPZxParserBase* CreateParser() = 0;
    /// With `share` the parser reads through a stream of its own.
    virtual bool SetResource(CGxPZxResource* resource, bool share);
    virtual bool SetSource(const char* path, uint32_t sourceWord, bool unused = false);
    virtual bool Open();
    /// Closes and deletes the parser. Harmless when there is none.
    virtual void Close();
    virtual GxContentsType GetContentsType() const = 0;
    virtual int GetTotalContentsCount() const = 0;

    bool IsOpen() const { return m_parser && m_parser->IsOpen(); }

protected:
    /// The body of every `CreateParser`.
    template <class Parser>
    Parser* EnsureParser() {
        if (!m_parser) {
            m_parser = std::make_unique<Parser>();
        }
        return ParserAs<Parser>();
    }

    /// Null before a source is set and after `Close`.
    template <class Parser>
    Parser* ParserAs() const {
        return static_cast<Parser*>(m_parser.get());
    }

    void ReleaseResource() { m_resource.Reset(); }

private:
    std::unique_ptr<CGxPZxParserBase> m_parser;
    Ref<CGxPZxResource> m_resource;
    bool m_share = false;
};
