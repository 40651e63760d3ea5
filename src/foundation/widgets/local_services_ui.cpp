#include "foundation/widgets/local_services_ui.h"

#include <memory>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/ui.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "services/google_sign_in.h"
#include "services/qr_code_view.h"
#include "services/share_sheet.h"
#include "services/wallet_pairing.h"

namespace foundation {

using engine::Node;

bool ShareText(Node& anyNode, std::string_view subject, std::string_view text) {
  services::ShareSheet* sheet = services::ShareSheet::Current();
  if (!sheet) {
    theme::Toast(anyNode, "Sharing isn't available here.");
    return false;
  }
  services::ShareResult result = sheet->Share(subject, text);
  if (!result.message.empty()) theme::Toast(anyNode, result.message);
  return result.shared;
}

namespace {

// Two lines on a wide secondary button: the name, and the address in the muted colour.
engine::ui::Button& AccountButton(Node& parent, std::string name, std::string_view title,
                                  std::string_view detail) {
  auto& button = theme::SecondaryButton(parent, std::move(name), title);
  button.node().Get<engine::ui::LayoutElement>()->preferredHeight = 168;
  button.node().SetSize({792, 168});
  Node& label = button.node().Find("Label") ? *button.node().Find("Label") : button.node();
  label.anchoredPosition = {0, 26};
  label.sizeDelta = {-48, -80};
  theme::TextOn(theme::Fill(button.node(), "Detail", {.top = 82, .bottom = 14, .left = 24, .right = 24}),
                detail, theme::style::Muted.Overflowing(engine::ui::TextOverflow::Ellipsis));
  return button;
}

}  // namespace

void InstallTestAccountPicker(services::LocalGoogleSignIn& signIn, engine::Runtime& runtime) {
  engine::Runtime* rt = &runtime;
  signIn.SetChooser([rt](const std::vector<services::GoogleAccount>& accounts,
                         std::function<void(std::optional<services::GoogleAccount>)> picked) {
    Node& root = rt->Scenes().Persistent().Root();
    if (Node* old = root.Find("AccountPicker")) old->Destroy();
    theme::PopupParts popup = theme::Popup(root, "AccountPicker", "Choose an account");
    theme::MutedLabel(*popup.content, "Notice", services::LocalGoogleSignIn::kLocalNotice)
        .node()
        .SetSize({792, 96});
    // Either way out answers once and closes the picker.
    auto answer =
        std::make_shared<std::function<void(std::optional<services::GoogleAccount>)>>(std::move(picked));
    engine::Ref<Node> shown(*popup.root);
    auto finish = [answer, shown](std::optional<services::GoogleAccount> account) {
      if (shown) shown->Destroy();
      if (auto f = std::exchange(*answer, nullptr)) f(account);
    };
    for (std::size_t i = 0; i < accounts.size(); ++i) {
      services::GoogleAccount account = accounts[i];
      AccountButton(*popup.content, "Account" + std::to_string(i + 1), account.displayName, account.email)
          .OnClick(*popup.root, [finish, account] { finish(account); });
    }
    popup.close->OnClick(*popup.root, [finish] { finish(std::nullopt); });
  });
}

Node& ShowLocalWalletPairing(Node& parent, services::LocalWalletPairing& pairing,
                             const services::WalletAppMetadata& metadata) {
  std::string request = pairing.Connect(metadata);
  pairing.RequestPermissions();
  theme::PopupParts popup = theme::Popup(parent, "WalletPairing", "Pair a wallet");
  theme::MutedLabel(*popup.content, "Notice", services::LocalWalletPairing::kLocalNotice)
      .node()
      .SetSize({792, 96});
  Node& code = popup.content->AddChild("PairingCode");
  code.Add<engine::ui::LayoutElement>().preferredHeight = 480;
  code.SetSize({480, 480});
  code.Add<services::QrCodeView>().text = services::WalletPairing::PairingUri(request);
  services::LocalWalletPairing* service = &pairing;
  engine::Ref<Node> shown(*popup.root);
  auto wallets = services::LocalWalletPairing::TestWallets();
  for (std::size_t i = 0; i < wallets.size(); ++i) {
    AccountButton(*popup.content, "Wallet" + std::to_string(i + 1), wallets[i].walletName, wallets[i].address)
        .OnClick(*popup.root, [service, shown, i] {
          service->Approve(i);
          if (shown) shown->Destroy();
        });
  }
  popup.close->OnClick(*popup.root, [shown] {
    if (shown) shown->Destroy();
  });
  return *popup.root;
}

}  // namespace foundation
