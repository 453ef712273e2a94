/*
 * Declares a table of GL function pointers and the function that fills it. A single macro list
 * names the entry points; struct Api expands it into members, and Load expands it again into
 * lookups through the context's loader. Code in this directory then calls GL through an Api
 * object, as in api_.Clear(...), and not through linked gl functions. A context must be current
 * before Load runs, and the table must be filled before anything is called through it.
 */
#pragma once
// The GL entry points the device uses, loaded at run time from the context's own loader, so that one build
// runs on a GLES 3.0 context and on a desktop GL 3.3 core context alike. Only engine/render/gl includes this.

#ifndef ZEDAVAVO_INSIDE_ENGINE_RENDER_GL
#error "engine/render/gl/GlApi.h is private to engine/render/gl"
#endif

// Must come before the include. With it at 0, gl3.h gives the types, the constants and the PFNGL
// pointer types but declares no functions, so a direct call such as glClear(...) fails to compile
// instead of tying the build to one GL library.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

namespace engine::gl {

// One X(pointer type, name without "gl") per entry point. To use another GL function, add a line
// here: the member and its lookup both follow from it, so they cannot drift apart. Load returns
// false if a single name is missing, and GlRenderDevice::Create then returns null, so an entry
// that one of the supported contexts lacks would stop the device from starting there. Each line
// but the last needs its trailing backslash to keep the list going.
#define ZEDAVAVO_GL_FUNCTIONS(X)                                   \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                       \
    X(PFNGLATTACHSHADERPROC, AttachShader)                         \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                             \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                   \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                 \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                           \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                   \
    X(PFNGLBLENDFUNCPROC, BlendFunc)                               \
    X(PFNGLBUFFERDATAPROC, BufferData)                             \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)     \
    X(PFNGLCLEARPROC, Clear)                                       \
    X(PFNGLCLEARCOLORPROC, ClearColor)                             \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                       \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                       \
    X(PFNGLCREATESHADERPROC, CreateShader)                         \
    X(PFNGLCULLFACEPROC, CullFace)                                 \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                       \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)             \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                       \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)           \
    X(PFNGLDELETESHADERPROC, DeleteShader)                         \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                     \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)             \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                               \
    X(PFNGLDEPTHMASKPROC, DepthMask)                               \
    X(PFNGLDISABLEPROC, Disable)                                   \
    X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, DisableVertexAttribArray) \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                             \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                         \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)       \
    X(PFNGLENABLEPROC, Enable)                                     \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)   \
    X(PFNGLFINISHPROC, Finish)                                     \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)   \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)         \
    X(PFNGLFRONTFACEPROC, FrontFace)                               \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                             \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                   \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                 \
    X(PFNGLGENTEXTURESPROC, GenTextures)                           \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                   \
    X(PFNGLGETACTIVEUNIFORMPROC, GetActiveUniform)                 \
    X(PFNGLGETERRORPROC, GetError)                                 \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                           \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)               \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                         \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                 \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                           \
    X(PFNGLGETSTRINGPROC, GetString)                               \
    X(PFNGLGETSTRINGIPROC, GetStringi)                             \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)             \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                           \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                           \
    X(PFNGLREADPIXELSPROC, ReadPixels)                             \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)           \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                         \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                             \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                       \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                               \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                               \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                               \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                               \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                               \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                 \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                             \
    X(PFNGLVERTEXATTRIB4FVPROC, VertexAttrib4fv)                   \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)           \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)           \
    X(PFNGLVIEWPORTPROC, Viewport)

// The pointers start null and stay null for names the loader did not find, so calls are valid only
// after Load has returned true. GlProgram keeps a reference to its Api, so the table must outlive
// the programs built with it.
struct Api {
// Turns X(PFNGLCLEARPROC, Clear) into the member "PFNGLCLEARPROC Clear = nullptr;".
#define ZEDAVAVO_GL_DECLARE(type, name) type name = nullptr;
    ZEDAVAVO_GL_FUNCTIONS(ZEDAVAVO_GL_DECLARE)
#undef ZEDAVAVO_GL_DECLARE
};

using ProcLoader = void* (*)(const char* name);

// Loads every entry point; false (with the missing name logged) when one is absent.
bool Load(Api& api, ProcLoader loader);

}  // namespace engine::gl
