{
  "title": "Organisation - Records",
  "ok": "OK",
  "cancel": "Cancel",
  "helpButton": true,
  "resizeWidth": true,
  "resizeHeight": true,
  "items": [
    {"id": 10, "kind": "static text", "text": "Record formats", "width": 40, "place": "first"},
    {"id": 11, "kind": "static text", "text": "Object types", "width": 40, "place": {"rightOf": 10}},
    {"id": 5, "kind": "list browser", "width": 40, "height": 12, "place": {"below": 10},
     "edges": ["left", "top", "bottom"]},
    {"id": 4, "kind": "list browser", "width": 40, "height": 12, "place": {"below": 11},
     "edges": ["left", "right", "top", "bottom"]},
    {"id": 6, "kind": "image button", "image": "Zeruzid/Images/Dialog/Add.png", "place": {"below": 5},
     "edges": ["left", "bottom"]},
    {"id": 7, "kind": "image button", "image": "Zeruzid/Images/Dialog/Remove.png", "place": {"rightOf": 6},
     "edges": ["left", "bottom"]},
    {"id": 8, "kind": "image button", "image": "Zeruzid/Images/Dialog/Add.png", "place": {"below": 4},
     "edges": ["left", "bottom"]},
    {"id": 9, "kind": "image button", "image": "Zeruzid/Images/Dialog/Remove.png", "place": {"rightOf": 8},
     "edges": ["left", "bottom"]}
  ]
}
