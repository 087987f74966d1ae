#pragma once
// Holder of the optional "TextDecoderContextPrefill" model, which gives the
// key/value cache of the task and language prompt in one prediction.

#include "Kestrun/Models/WhisperMLModel.h"

namespace kestrun {

class TextDecoderContextPrefill : public WhisperMLModel {
 public:
  TextDecoderContextPrefill() = default;
};

}  // namespace kestrun
