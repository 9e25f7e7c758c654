#pragma once

#include "platform/kit/back_end.h"
#include "platform/kit/base_object.h"
#include "platform/kit/frame.h"
#include "platform/vst/effect_editor.h"

// An editor whose window is a frame of the kit. A derived class opens the frame.
class AEffGUIEditor : public AEffEditor {
 public:
  explicit AEffGUIEditor(ERect rect) : rect_(rect) {}
  // Some hosts never close the editor.
  ~AEffGUIEditor() override { AEffGUIEditor::close(); }

  ERect* getRect() override { return &rect_; }
  void close() override;
  void idle() override;
  bool onKeyDown(const VstKeyCode& key) override { return frame_ && frame_->onKeyDown(key); }
  bool onKeyUp(const VstKeyCode& key) override { return frame_ && frame_->onKeyUp(key); }

  // Null while the editor is closed.
  CFrame* getFrame() const { return frame_.get(); }

 protected:
  TCounted<CFrame> frame_;

 private:
  const TLease ole_ = LeaseOle();
  ERect rect_;
  bool idling_ = false;
};
