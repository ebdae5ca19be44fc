/*
 * Holds the one backend pointer all callers share; Install replaces it without taking ownership.
 */
#include "engine/scene/AudioBackend.h"

namespace Engine {
namespace {

AudioBackend* installed = nullptr;

}  // namespace

AudioBackend* AudioBackend::Current() { return installed; }

void AudioBackend::Install(AudioBackend* backend) { installed = backend; }

}  // namespace Engine
