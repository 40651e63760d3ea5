#include "foundation/widgets/copy_to_clipboard.h"

#include "engine/scene/listener.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/system/system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/theme/kit.h"
#include "foundation/utils/routine_runner.h"

namespace foundation {

void CopyToClipboard::OnStart() { theme::Hide(inputField); }

void CopyToClipboard::Copy() {
  if (_blockCopy || !text) return;
  if (auto* system = GetRuntime().Service<engine::SystemServices>()) system->SetClipboard(text->text);
  _blockCopy = true;
  RoutineRunner::Of(GetRuntime()).StartRoutine(Confirm(text, text->text, engine::WhileAlive(*this, [this] {
                                                         _blockCopy = false;
                                                       })));
}

engine::Routine CopyToClipboard::Confirm(engine::Ref<engine::ui::Text> label, std::string remembered,
                                         std::function<void()> done) {
  theme::SetText(label, kConfirmation);
  co_await engine::Seconds{1.5f};
  theme::SetText(label, remembered);
  done();
}

}  // namespace foundation
